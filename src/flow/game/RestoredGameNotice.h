#pragma once

#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class DialoguePopup;

/// The step of the popup queue that tells the player, once, that the game on this device has been restored from the
/// backend's last save, and when that save was made.
class RestoredGameNotice : public QueueCommand {
public:
    /// Queues the notice if a start has restored the game and the player has not yet been told.
    static void QueueIfDue();

private:
    void OnBegin() override;
    void OnDestructed() override;
    void Dialog_Ok();

    Ref<DialoguePopup> _dialog;
};

} // namespace Korvel::Merge
