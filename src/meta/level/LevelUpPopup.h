#pragma once

#include "widgets/popups/BasePopup.h"
#include "widgets/popups/RewardsContainer.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// Shows a new level with its rewards. The level manager hides it once they are claimed.
class LevelUpPopup : public BasePopup {
public:
    struct Wiring {
        Ref<Text> Level;
        Ref<UIButton> ClaimButton;
        Ref<Merge::RewardsContainer> RewardsContainer;
    };

    Event<LevelUpPopup&> Claimed;

    explicit LevelUpPopup(Wiring wiring) : _wiring(std::move(wiring)) {}

    int Level() const;
    void SetLevel(int level);
    const std::vector<Ref<RewardComponent>>& Rewards() const { return _wiring.RewardsContainer->Rewards(); }

    void ResetContent();
    void AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards);

private:
    void OnCreated() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
