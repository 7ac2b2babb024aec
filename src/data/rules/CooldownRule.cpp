/*
 * Prices the skipping of a wait from the "Cooldowns" rules, where each way to pay has a section
 * under its enum name. Get takes such a section and charges by the minute up to a limit, then
 * follows a discounted line.
 */
#include "data/rules/CooldownRule.h"

#include <cmath>

#include "framework/json/JsonText.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

float Require(const RuleSection& section, std::string_view key) {
    const auto number = section ? section->GetFloat(key) : std::nullopt;
    if (!number)
        throw JsonError(fmt::format("Table Rules: a section of Cooldowns lacks its {}", key));
    return *number;
}

} // namespace

RuleSection CooldownRule::Data() {
    return RuleSections::Get("Cooldowns");
}

RuleSection CooldownRule::GetData(ConsumerType type) {
    return RuleSections::Child(Data(), EnumName(type));
}

int CooldownRule::Get(const RuleSection& cooldown, float duration) {
    if (!cooldown)
        return 0;
    // The numbers are read before the duration is looked at, so an incomplete section throws even
    // for a short wait.
    const float fullPriceSeconds = Require(cooldown, "Seconds");
    const float step = Require(cooldown, "PerSeconds");
    const RuleSection discount = cooldown->GetData("Discount");
    const float minPercent = Require(discount, "Min");
    const float maxPercent = Require(discount, "Max");

    // 61 seconds cost 2. Leaving here also keeps the excess above zero, so that the span below is
    // not zero.
    if (duration <= fullPriceSeconds)
        return static_cast<int>(std::ceil(duration / 60));

    // The price lies on a line from the end of the full-price time to the discounted price at the next whole step.
    const float excess = duration - fullPriceSeconds;
    const float stepEnd = fullPriceSeconds + step * std::ceil(excess / step);
    const float span = stepEnd - fullPriceSeconds;
    // With Seconds 600, PerSeconds 300, Min 50 and Max 80, a wait of 750 has its step end at 900
    // and gets 80 percent. The line runs from 10 to 12, and halfway along it the price is 11.
    const float percent =
        std::max(minPercent, std::min(maxPercent - std::ceil(span / fullPriceSeconds) + 1, maxPercent));
    const float from = fullPriceSeconds / 60;
    const float to = std::nearbyint(stepEnd / 60 * percent / 100);
    return static_cast<int>(std::ceil(from + excess * (to - from) / span));
}

} // namespace Korvel::Merge
