#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

namespace Korvel::Engine {
class Node;
}

namespace Korvel::Merge {

/// The icons of one reward on their way.
struct RewardIcons {
    Vector2 Start;
    Vector2 End;
    /// The pooled template of an icon. Empty means the ordinary one.
    std::string Name;
    Sprite Icon;
    /// The seconds that each icon waits before it leaves, in the order in which the icons are created.
    std::vector<float> Delays;
    /// Called once for each icon.
    Action Landed;
};

/// What a reward needs from the screen in order to be seen arriving.
class IRewardFlight {
public:
    virtual ~IRewardFlight() = default;

    virtual void Fly(RewardIcons icons) = 0;
    /// Plays the target's shake, if it has one.
    virtual void Shake(Node& target) = 0;
};

namespace RewardFlight {

/// While none is installed, every icon lands at once.
IRewardFlight& Current();
void Initialize(Ref<IRewardFlight> flight);

} // namespace RewardFlight

} // namespace Korvel::Merge
