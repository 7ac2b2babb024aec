#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Korvel::Merge {

class Reward;

/// Rewards that have been executed and now fly to the top bar, each a little after the one before.
class RewardVolley {
public:
    void Add(std::shared_ptr<Reward> reward, Vector2 start) { _shots.push_back({std::move(reward), start}); }
    /// Calls back when the last icon has landed, or at once if there is none to fly.
    void Fly(Action landed) const;

private:
    struct Shot {
        std::shared_ptr<Merge::Reward> Reward;
        Vector2 Start;
    };

    std::vector<Shot> _shots;
};

} // namespace Korvel::Merge
