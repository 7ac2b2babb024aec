#pragma once

#include "flow/tutorials/features/FeatureTutorial.h"

namespace Korvel::Merge {

/// Has the player tap the first producer whose products come in a fixed order.
class OrderedProducerTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override { return IsProducer(item, "BubbleTeas") && IsFree(item); }
    void OnBegin() override;
};

/// Has the player tap the first producer that is used up.
class DisappearProducerTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override { return IsProducer(item, "SproutPots") && IsFree(item); }
    void OnBegin() override;
    void OnEnd() override;
};

/// Has the player tap their second producer, and then look up what it makes.
class SecondProducerTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override;
    void OnBegin() override { StartRoutine(ShowProducerStep()); }
    void OnEnd() override;
    Routine ShowProducerStep();
    Routine ShowInfoStep(Ref<Item> product);
};

/// Has the player give a producer the item that it is waiting for.
class UnlockedItemProducerTutorial : public PairTutorial {
public:
    using PairTutorial::PairTutorial;

private:
    bool FindPair() override;
    void OnPairShown() override;
};

} // namespace Korvel::Merge
