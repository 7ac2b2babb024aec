#pragma once

namespace Korvel::Merge {

/// What the backend calls the currencies.
namespace CurrencyCode {

inline constexpr char Energy[] = "EN";
inline constexpr char Diamond[] = "DI";
inline constexpr char Money[] = "MO";

} // namespace CurrencyCode

} // namespace Korvel::Merge
