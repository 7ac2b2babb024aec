#pragma once

#include "data/rules/RuleSections.h"

namespace Korvel::Merge {

/// The tuning of the book.
namespace BooksRule {

inline RuleSection Data() {
    return RuleSections::Get("Books");
}
inline std::int64_t GetStickerStartLevel() {
    return RuleSections::LevelOr(Data(), "StickerStartLevel", 1);
}

} // namespace BooksRule

/// The timings of local notifications.
namespace LocalNotificationRules {

inline RuleSection Data() {
    return RuleSections::Get("LocalNotifications");
}
inline int GetBoardIsFullFireTime() {
    return RuleSections::IntOr(Data(), "BoardIsFullFireTime", 0);
}
inline int GetProducerLimitTime() {
    return RuleSections::IntOr(Data(), "ProducerReadyLimitTime", 0);
}
inline int GetBetweenProducerMinimumTime() {
    return RuleSections::IntOr(Data(), "BetweenProducersMinimumTime", 0);
}

} // namespace LocalNotificationRules

/// When the player is asked for a rating.
namespace RateUsRule {

inline RuleSection Data() {
    return RuleSections::Get("RateUs");
}
inline std::int64_t GetStartLevel() {
    return RuleSections::LevelOr(Data(), "StartLevel", 5);
}
/// The lowest rating that leads on to the store.
inline int GetMinRate() {
    return RuleSections::IntOr(Data(), "MinRate", 1);
}

} // namespace RateUsRule

} // namespace Korvel::Merge
