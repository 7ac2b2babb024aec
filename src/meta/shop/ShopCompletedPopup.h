#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/TextReveal.h"
#include "widgets/popups/BasePopup.h"
#include "widgets/popups/RewardsContainer.h"

namespace Korvel::Merge {

/// Lists what was bought or claimed. Whoever opened it flies the rewards when the player goes on.
class ShopCompletedPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> ContinueButton;
        Ref<Text> Title;
        Ref<TextReveal> Player;
        Ref<Merge::RewardsContainer> RewardsContainer;
    };

    Event<ShopCompletedPopup&> Continue;

    explicit ShopCompletedPopup(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& Title() const { return _wiring.Title->GetText(); }
    void SetTitle(std::string title) { _wiring.Title->SetText(std::move(title)); }

    const std::vector<Ref<RewardComponent>>& Rewards() const { return _wiring.RewardsContainer->Rewards(); }
    void ResetContent() { _wiring.RewardsContainer->Clear(); }
    void AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards);

    /// Shows the popup with this title and these rewards alone.
    void Present(std::string title, const std::vector<std::shared_ptr<Reward>>& rewards);

private:
    void OnCreated() override;
    void OnPopupShowStarted() override;
    void OnPopupHideStarted() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
