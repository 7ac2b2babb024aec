/*
 * Fills in the name and avatar from the stored profile each time it shows, while level, progress
 * and rewards come from the caller through the public setters. SetCompleted hides the rewards and
 * their caption, and ResetContent brings them back. A caller that reuses the popup for another
 * level therefore calls ResetContent before it adds the new rewards.
 */
#include "ui/player/profile/ProfilePopup.h"

#include <fmt/format.h>

#include "data/catalogues/AvatarDatas.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/RewardPrefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/player/profile/EditProfilePopup.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/progress/Progress.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void ProfilePopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.EditProfileButton->Click.Subscribe(this, [this] {
        Hide(true);
        PopupService::GetPopup<EditProfilePopup>()->Show();
    });
}

void ProfilePopup::OnShow() {
    const PlayerProfile& profile = PlayerData::Info().Profile;
    _wiring.Avatar->SetSprite(AvatarDataManager::GetAvatar(profile.Avatar()));
    _wiring.Name->SetText(profile.DisplayName());
}

void ProfilePopup::SetLevel(int level) {
    _wiring.Level->SetText(std::to_string(level));
}

void ProfilePopup::SetProgress(int value, int min, int max) {
    // The bar starts at min, which the text leaves out: with value 150, min 100 and max 200 the
    // bar runs from 100 to 200 and the text reads "150/200".
    _wiring.Progress->Initialize(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    _wiring.ProgressText->SetText(fmt::format("{}/{}", value, max));
}

void ProfilePopup::SetCompleted() {
    // The value equals the maximum, so the bar is full whatever progress was set before.
    _wiring.Progress->Initialize(1, 0, 1);
    _wiring.ProgressText->SetText(Localization::GetText(Localization::UI_TEXT, "Popup/Profile/Completed"));
    _wiring.Caption->SetActive(false);
    _wiring.Rewards->GetNode().SetActive(false);
}

void ProfilePopup::AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    _wiring.Rewards->Add<EnumToQuestRewardAttribute>(rewards);
}

void ProfilePopup::ResetContent() {
    _wiring.Caption->SetActive(true);
    _wiring.Rewards->GetNode().SetActive(true);
    _wiring.Rewards->Clear();
}

} // namespace Korvel::Merge
