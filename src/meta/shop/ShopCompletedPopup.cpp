/*
 * Presents a list of rewards under a title and raises Continue when the player goes on. Present
 * fills the popup before showing it, because OnPopupShowStarted reads the title back to play it as
 * revealed text.
 */
#include "meta/shop/ShopCompletedPopup.h"

#include "data/rewards/RewardPrefabs.h"
#include "framework/audio/AudioService.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void ShopCompletedPopup::OnCreated() {
    BasePopup::OnCreated();
    // The popup passes itself along, so that a subscriber can read its rewards and unsubscribe.
    _wiring.ContinueButton->Click.Subscribe(this, [this] { Continue.Raise(*this); });
}

void ShopCompletedPopup::AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    _wiring.RewardsContainer->Add<EnumToShopRewardAttribute>(rewards);
}

void ShopCompletedPopup::Present(std::string title, const std::vector<std::shared_ptr<Reward>>& rewards) {
    SetTitle(std::move(title));
    // AddRewards only appends, so the rewards of the last showing have to be cleared.
    ResetContent();
    AddRewards(rewards);
    Show();
}

void ShopCompletedPopup::OnPopupShowStarted() {
    AudioService::Current().PlayOneShot("QuestReceived");
    _wiring.Player->ShowText(Title());
    BasePopup::OnPopupShowStarted();
}

void ShopCompletedPopup::OnPopupHideStarted() {
    _wiring.Player->ShowText({});
    _wiring.Player->Stop();
    BasePopup::OnPopupHideStarted();
}

} // namespace Korvel::Merge
