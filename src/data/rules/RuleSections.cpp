/*
 * Looks up sections of the rules and caches them by key, with helpers that carry a missing section
 * through to a fallback.
 */
#include "data/rules/RuleSections.h"

#include "data/config/DataService.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<std::map<std::string, RuleSection>> sections;

} // namespace

RuleSection RuleSections::Get(const std::string& key) {
    // This is a reference into the map, so the assignment below fills the cache. A missing section
    // leaves an empty slot, which the next call tries again.
    RuleSection& section = (*sections)[key];
    if (!section)
        section = DataService::Current().GetRules().GetData(key);
    return section;
}

RuleSection RuleSections::Child(const RuleSection& section, std::string_view key) {
    return section ? section->GetData(key) : std::nullopt;
}

int RuleSections::IntOr(const RuleSection& section, std::string_view key, int fallback) {
    return section ? section->GetInt(key).value_or(fallback) : fallback;
}

std::int64_t RuleSections::LevelOr(const RuleSection& section, std::string_view key, std::int64_t fallback) {
    return section ? section->GetLong(key).value_or(fallback) : fallback;
}

} // namespace Korvel::Merge
