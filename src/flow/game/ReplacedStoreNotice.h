#pragma once

#include "flow/game/StoredNotice.h"

namespace Korvel::Merge {

/// Tells the player, once, that the save file could not be written any more and that a new one holds the game in its
/// place.
class ReplacedStoreNotice : public StoredNotice {
public:
    ReplacedStoreNotice();

    /// Queues the notice if the player has not yet been told, and again whenever the file is replaced from now on.
    static void QueueIfDue();

private:
    std::string Title() const override;
    std::string Description() const override;
};

} // namespace Korvel::Merge
