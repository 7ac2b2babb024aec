/*
 * Builds event keys from a prefix and a number, and holds the list of those worth sending. The
 * builders take any number and IsListed narrows them down by exact text, so a changed prefix needs
 * the same change in the list.
 */
#include "services/analytics/Milestones.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/rules/ConsumerType.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge::Milestones {

// Part days are cut off: 3.9 days give user_retained_3.
std::string Retention() {
    const auto days = static_cast<float>(PlayerData::Info().Elapsed.TotalDays());
    return fmt::format("user_retained_{}", static_cast<int>(std::floor(days)));
}

std::string Level(int level) {
    return fmt::format("level_complete_{}", level);
}

std::string Videos(int count) {
    return fmt::format("rw_watched_{}", count);
}

std::string Map(int mapIndex) {
    return fmt::format("map_complete_{}", mapIndex);
}

bool IsListed(std::string_view key) {
    static constexpr std::string_view listed[] = {
        "user_retained_3", "user_retained_5", "user_retained_7", "user_retained_15", "user_retained_30",
        "level_complete_5", "level_complete_10", "level_complete_15", "level_complete_25", "level_complete_30",
        "rw_watched_5", "rw_watched_10", "rw_watched_20",
    };
    // Whole keys are compared, so level_complete_50 does not pass for level_complete_5.
    return std::ranges::count(listed, key) > 0;
}

// Compares with the enumerator's serialised name, case included.
bool IsDiamonds(std::string_view currency) {
    return currency == EnumName(ConsumerType::Diamonds);
}

} // namespace Korvel::Merge::Milestones
