/*
 * Works out an item's price from the "Costs" rules, by way to pay and then by chain ID. The
 * fallbacks differ: 1 without the table or the chain's multiple, but 0 without a section for the
 * way to pay.
 */
#include "data/rules/CostsRule.h"

#include <cmath>
#include <limits>

#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

RuleSection CostsRule::Data() {
    return RuleSections::Get("Costs");
}

int CostsRule::Get(ConsumerType type, const Product& product) {
    const RuleSection costs = Data();
    if (!costs)
        return 1;
    const RuleSection kind = costs->GetData(EnumName(type));
    if (!kind)
        return 0;
    const RuleSection multiples = kind->GetData("Multiples");
    const auto multiple = multiples ? multiples->GetFloat(product.ID) : std::nullopt;
    if (!multiple)
        return 1;

    float factor = 1;
    if (const auto discounts = kind->GetFloatList("Discounts"); discounts && !discounts->empty())
        factor = (*discounts)[std::clamp(product.Order, 0, static_cast<int>(discounts->size()) - 1)];
    // A multiple of 1.5 at Order 3 gives 12, and a factor of 0.8 makes that 9.6, rounded up to 10.
    // The cap comes before the cast, which is undefined for a double beyond int.
    const double price = std::ceil(factor * std::ceil(std::ldexp(*multiple, product.Order)));
    return static_cast<int>(std::fmin(price, std::numeric_limits<int>::max()));
}

} // namespace Korvel::Merge
