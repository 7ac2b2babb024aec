/*
 * Fills the popup's label and reward container, and turns a click on its button into Claimed with
 * the popup itself as the argument.
 */
#include "meta/level/LevelUpPopup.h"

#include "data/rewards/RewardPrefabs.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void LevelUpPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.ClaimButton->Click.Subscribe(this, [this] { Claimed.Raise(*this); });
}

// The label is the only place that holds the level, so SetLevel must come first: std::stoi throws
// on empty text.
int LevelUpPopup::Level() const {
    return std::stoi(_wiring.Level->GetText());
}

void LevelUpPopup::SetLevel(int level) {
    _wiring.Level->SetText(std::to_string(level));
}

void LevelUpPopup::ResetContent() {
    _wiring.Level->SetText({});
    _wiring.RewardsContainer->Clear();
}

void LevelUpPopup::AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    _wiring.RewardsContainer->Add<EnumToQuestRewardAttribute>(rewards);
}

} // namespace Korvel::Merge
