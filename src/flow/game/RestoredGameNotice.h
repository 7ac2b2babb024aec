#pragma once

#include "flow/game/StoredNotice.h"

namespace Korvel::Merge {

/// Tells the player, once, that the game on this device has been restored from the backend's last save, and when that
/// save was made.
class RestoredGameNotice : public StoredNotice {
public:
    RestoredGameNotice();

    /// Queues the notice if a start has restored the game and the player has not yet been told.
    static void QueueIfDue();

private:
    std::string Title() const override;
    std::string Description() const override;
};

} // namespace Korvel::Merge
