#pragma once

#include <memory>
#include <vector>

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class Progress;
class Reward;
class RewardsContainer;

/// Shows who the player is, how far their level has come and what it will bring.
class ProfilePopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<Image> Avatar;
        Ref<Text> Name;
        Ref<Text> Level;
        Ref<Merge::Progress> Progress;
        Ref<Text> ProgressText;
        /// The title of the rewards.
        Ref<Node> Caption;
        Ref<RewardsContainer> Rewards;
        Ref<UIButton> EditProfileButton;
    };

    explicit ProfilePopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(wiring) {}

    void SetLevel(int level);
    void SetProgress(int value, int min, int max);
    /// For the last level, which has no target and nothing after it.
    void SetCompleted();
    void AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards);
    void ResetContent();

private:
    void OnCreated() override;
    void OnShow() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
