#pragma once

#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class DialoguePopup;

/// The step of the popup queue that tells the player, once, that the save file could not be written any more and
/// that a new one holds the game in its place.
class ReplacedStoreNotice : public QueueCommand {
public:
    /// Queues the notice if the player has not yet been told, and again whenever the file is replaced from now on.
    static void QueueIfDue();

private:
    void OnBegin() override;
    void OnDestructed() override;
    void Dialog_Ok();

    Ref<DialoguePopup> _dialog;
};

} // namespace Korvel::Merge
