#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/serialization/EnumName.h"
#include "framework/utilities/TypeName.h"

namespace Korvel {

/// What is declared on the members of an enumeration, such as the template of each kind of item.
template <class Enum, class Attribute>
using EnumAttributes = std::vector<std::pair<Enum, Attribute>>;

namespace EnumExtension {

/// Throws for a number that is no member of the enumeration.
template <class Enum, class Attribute>
std::vector<Attribute> GetCustomAttributes(Enum value, const EnumAttributes<Enum, Attribute>& table) {
    if (!ParseEnum<Enum>(EnumName(value)))
        throw std::invalid_argument(TypeName(typeid(Enum)) + " not found.");
    std::vector<Attribute> attributes;
    for (const auto& [member, attribute] : table) {
        if (member == value)
            attributes.push_back(attribute);
    }
    return attributes;
}

/// The first of GetCustomAttributes, if there is any.
template <class Enum, class Attribute>
std::optional<Attribute> GetCustomAttribute(Enum value, const EnumAttributes<Enum, Attribute>& table) {
    auto attributes = GetCustomAttributes(value, table);
    return attributes.empty() ? std::nullopt : std::optional<Attribute>(std::move(attributes.front()));
}

} // namespace EnumExtension

} // namespace Korvel
