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

/// Has the player tap their second producer, and then look up what it makes. After a restart the producer is selected
/// again, as the merge that made it had left it, and a player who had tapped it already goes on with the info button.
class SecondProducerTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    /// Once the producer has made something.
    static constexpr int InfoStep = 1;

    bool Check(Item& item) override;
    void OnBegin() override;
    void OnEnd() override;
    Routine ShowProducerStep();
    Routine ShowInfoStep(Ref<Item> product);
    /// The info button, for the producer, which it selects.
    Routine ShowInfoButton();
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
