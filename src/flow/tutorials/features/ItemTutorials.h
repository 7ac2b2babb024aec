#pragma once

#include "board/items/Item.h"
#include "flow/tutorials/features/FeatureTutorial.h"

namespace Korvel::Merge {

class BubbleObstacle;

/// Says what a special item is for, on a card that stays until the player closes it, even once the item has gone.
class ItemIntroductionTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    void OnBegin() override { OverlayOn(0, Target()).SetEnabledCloseButton(true); }
    void OnEnd() override;
};

class JokerBoosterTutorial : public ItemIntroductionTutorial {
public:
    using ItemIntroductionTutorial::ItemIntroductionTutorial;

private:
    bool Check(Item& item) override { return item.ID() == "Jokers" && item.IsMaxLevel(); }
};

class SplitterBoosterTutorial : public ItemIntroductionTutorial {
public:
    using ItemIntroductionTutorial::ItemIntroductionTutorial;

private:
    bool Check(Item& item) override { return item.ID() == "Splitters" && item.IsMaxLevel(); }
};

class KeyItemTutorial : public ItemIntroductionTutorial {
public:
    using ItemIntroductionTutorial::ItemIntroductionTutorial;

private:
    bool Check(Item& item) override { return item.ID() == "Keys"; }
};

/// Stops the clock of the first bubble, and lets the player pop it for nothing.
class BubbleObstacleTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override;
    void OnBegin() override { StartRoutine(ShowBubbleStep()); }
    void OnEnd() override;
    Routine ShowBubbleStep();
    Routine PrepareOverlaySkip();

    Ref<BubbleObstacle> _obstacle;
};

} // namespace Korvel::Merge
