#pragma once

#include "flow/tutorials/features/FeatureTutorial.h"

namespace Korvel::Merge {

/// Has the player select their first locked crate and start to open it.
class RewardCratesTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override;
    void OnBegin() override { StartRoutine(ShowCrateStep()); }
    void OnEnd() override;
    Routine ShowCrateStep();
    Routine PrepareOverlayLocked();
};

/// Has the player tap their first energy crate, and collect what comes out. Once that has come out, it comes back at
/// the energy after a restart, or at the crate if the board has no energy left to collect.
class EnergyCratesTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    static constexpr int CollectStep = 1;

    bool Check(Item& item) override { return IsProducer(item, "EnergyCrates") && IsFree(item); }
    void Resume() override;
    void OnBegin() override;
    void OnEnd() override;
    Routine ShowCrateStep();
    Routine ShowCollectStep(Ref<Item> energy);

    /// What the crate gave before the game stopped.
    Ref<Item> _energy;
};

} // namespace Korvel::Merge
