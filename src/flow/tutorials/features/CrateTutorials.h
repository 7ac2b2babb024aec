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

/// Has the player tap their first energy crate, and collect what comes out.
class EnergyCratesTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override { return IsProducer(item, "EnergyCrates") && IsFree(item); }
    void OnBegin() override { StartRoutine(ShowCrateStep()); }
    void OnEnd() override;
    Routine ShowCrateStep();
    Routine ShowCollectStep(Ref<Item> energy);
};

} // namespace Korvel::Merge
