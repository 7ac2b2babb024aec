#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel {

namespace EnumNames {

/// The numbers whose names can be looked up.
inline constexpr int Lowest = -1;
inline constexpr int Count = 64;

/// The compiler spells the argument out in the signature, as "Kind::Name" or, without a name, as "(Kind)7".
template <auto Value>
constexpr auto Of() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto All = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{Of<static_cast<Enum>(Lowest + Index)>()...};
}
(std::make_integer_sequence<int, Count>());

} // namespace EnumNames

/// The name of a value of a scoped enumeration as the source spells it, or its number if it has none.
template <class Enum>
requires std::is_enum_v<Enum> std::string EnumName(Enum value) {
    const long index = static_cast<long>(value) - EnumNames::Lowest;
    if (index >= 0 && index < EnumNames::Count && !EnumNames::All<Enum>[index].empty())
        return std::string(EnumNames::All<Enum>[index]);
    return std::to_string(static_cast<int>(value));
}

/// The value with exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < EnumNames::Count && !name.empty(); ++index) {
        if (EnumNames::All<Enum>[index] == name)
            return static_cast<Enum>(EnumNames::Lowest + index);
    }
    return std::nullopt;
}

/// Every named value, in ascending order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int index = 0; index < EnumNames::Count; ++index) {
        if (!EnumNames::All<Enum>[index].empty())
            values.push_back(static_cast<Enum>(EnumNames::Lowest + index));
    }
    return values;
}

} // namespace Korvel
