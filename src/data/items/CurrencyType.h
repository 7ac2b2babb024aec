/*
 * Numbers the currencies from Money at 0 to Repairs at 9, with None at -1.
 */
#pragma once

namespace Korvel::Merge {

enum class CurrencyType {
    None = -1,
    Money,
    Energy,
    Diamond,
    XP,
    SootwickCrackers,
    Builds,
    Cleaners,
    Discovers,
    Paints,
    Repairs
};

} // namespace Korvel::Merge
