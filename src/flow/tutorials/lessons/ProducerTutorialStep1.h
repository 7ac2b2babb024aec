#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class BaseProducerItem;
struct GameModeMatchedEventArgs;

/// Points at the first producer that a merge makes, until it has made two items that merge or can produce no more.
class ProducerTutorialStep1 : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void OnBegin() override { StartRoutine(Teach()); }
    void OnEnd() override;
    Routine Teach();
    void Mode_Matched(GameMode& mode, const GameModeMatchedEventArgs& args);
    /// After a restart, the producer that the merge made is on the saved board.
    void Resume();
    void Producer_Produced(BaseProducerItem& producer, Item& product);

    Ref<BaseProducerItem> _producer;
};

} // namespace Korvel::Merge
