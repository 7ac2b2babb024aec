/*
 * Reads the stored time stamp and parses it. Only a format error becomes an empty result; other
 * exceptions reach the caller.
 */
#include "data/settings/LastRun.h"

#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/time/DateTimeParser.h"

namespace Korvel::Merge {

std::optional<DateTime> LastRun() {
    try {
        return DateTimeParser::From(CacheSystem::DataStorage().Read(PlayerPrefsKey::LastTime));
    } catch (const DateFormatError&) {
        return std::nullopt;
    }
}

} // namespace Korvel::Merge
