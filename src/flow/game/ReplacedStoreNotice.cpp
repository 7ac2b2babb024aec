/*
 * Queues a notice about a replaced save file, both for a replacement noted before the call and for
 * one that happens later in the run. Showing the notice and removing its key are left to
 * StoredNotice.
 */
#include "flow/game/ReplacedStoreNotice.h"

#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "widgets/queue/QueueCommandExecutor.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

void Queue() {
    QueueCommandExecutor::Add(std::make_shared<ReplacedStoreNotice>());
}

} // namespace

ReplacedStoreNotice::ReplacedStoreNotice() : StoredNotice(PlayerPrefsKey::ReplacedStore) {}

void ReplacedStoreNotice::QueueIfDue() {
    // Once, however often the game scene starts.
    Preferences::Replaced().Unsubscribe(Queue);
    Preferences::Replaced().Subscribe(Queue);
    // Covers a replacement noted earlier, for which the event will not be raised again.
    if (Preferences::HasKey(PlayerPrefsKey::ReplacedStore))
        Queue();
}

std::string ReplacedStoreNotice::Title() const {
    return Localization::GetReplacedTitle();
}

std::string ReplacedStoreNotice::Description() const {
    return Localization::GetReplacedDescription();
}

} // namespace Korvel::Merge
