#pragma once

namespace Korvel::Merge {

/// Everyone who speaks in a dialogue or comes as a customer. Tables and saves hold the names, not the numbers.
enum class CustomerNames { Veyla, Sootwick, Nirelle, Tavrin, Ulvey, Marlo, Pemba, Odile, Fenwick, Isaura, Bram };

} // namespace Korvel::Merge
