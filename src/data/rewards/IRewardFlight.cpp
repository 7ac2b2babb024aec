/*
 * Gives rewards a flight to use at any time: the installed one, or a fallback that moves nothing.
 */
#include "data/rewards/IRewardFlight.h"

#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

class InstantFlight final : public IRewardFlight {
    void Fly(RewardIcons icons) override {
        // Three delays give three calls of Landed before Fly returns; the waits themselves are
        // skipped.
        for (std::size_t icon = 0; icon < icons.Delays.size(); ++icon)
            icons.Landed();
    }
    void Shake(Node&) override {}
};

Static<Ref<IRewardFlight>> installed;

} // namespace

IRewardFlight& RewardFlight::Current() {
    static InstantFlight instant;
    return *installed ? **installed : instant;
}

void RewardFlight::Initialize(Ref<IRewardFlight> flight) {
    if (flight)
        *installed = flight;
}

} // namespace Korvel::Merge
