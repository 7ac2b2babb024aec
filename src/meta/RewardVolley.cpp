#include "meta/RewardVolley.h"

#include "data/rewards/Reward.h"

namespace Korvel::Merge {
namespace {

constexpr float SecondsBetweenRewards = 0.1f;

} // namespace

void RewardVolley::Fly(Action landed) const {
    const auto flying = std::make_shared<int>();
    for (const Shot& shot : _shots)
        *flying += std::max(0, shot.Reward->Count());
    if (*flying == 0) {
        landed();
        return;
    }

    float delay = 0;
    for (const auto& [reward, start] : _shots) {
        reward->Delay += delay;
        reward->Move(start, {}, [flying, landed](Reward&) {
            if (--*flying == 0)
                landed();
        });
        delay += SecondsBetweenRewards;
    }
}

} // namespace Korvel::Merge
