/*
 * Queues a notice when the RestoredSave key is present and takes the date in its text from the
 * value of that same key. StoredNotice asks for the description before it deletes the key, so the
 * date can still be read.
 */
#include "flow/game/RestoredGameNotice.h"

#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/time/DateTimeParser.h"
#include "widgets/queue/QueueCommandExecutor.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

/// The date of the save, when the start-up knew it.
std::optional<DateTime> SavedAt() {
    const std::string text = Preferences::GetString(PlayerPrefsKey::RestoredSave);
    if (text.empty())
        return std::nullopt;
    // A date that cannot be parsed is treated like a missing one, so a damaged value does not stop
    // the notice.
    try {
        return DateTimeParser::FromExact(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

RestoredGameNotice::RestoredGameNotice() : StoredNotice(PlayerPrefsKey::RestoredSave) {}

void RestoredGameNotice::QueueIfDue() {
    if (Preferences::HasKey(PlayerPrefsKey::RestoredSave))
        QueueCommandExecutor::Add(std::make_shared<RestoredGameNotice>());
}

std::string RestoredGameNotice::Title() const {
    return Localization::GetRestoredTitle();
}

std::string RestoredGameNotice::Description() const {
    return Localization::GetRestoredDescription(SavedAt());
}

} // namespace Korvel::Merge
