/*
 * Adds up the icons of all rewards first, since every landing lowers one shared count and the last
 * brings it to zero.
 */
#include "meta/RewardVolley.h"

#include "data/rewards/Reward.h"

namespace Korvel::Merge {
void RewardVolley::Fly(Action landed) const {
    const auto flying = std::make_shared<int>();
    // A negative count is taken as zero, so it cannot cancel out another reward's icons.
    for (const Shot& shot : _shots)
        *flying += std::max(0, shot.Reward->Count());
    if (*flying == 0) {
        landed();
        return;
    }

    int turn = 0;
    for (const auto& [reward, start] : _shots) {
        reward->MoveInTurn(turn++, start, [flying, landed](Reward&) {
            if (--*flying == 0)
                landed();
        });
    }
}

} // namespace Korvel::Merge
