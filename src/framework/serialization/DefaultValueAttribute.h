#pragma once

#include <any>

namespace Korvel::Serialization {

/// Repairs one member of a record when CacheSystem loads it. It is attached in the field table with Field::WithDefault.
class DefaultValueAttribute {
public:
    virtual ~DefaultValueAttribute() = default;

    /// The value to use in place of the one that was read. Setting `replaced` gets the record saved.
    virtual std::any GetDefaultValue(const std::any& value, bool& replaced) const = 0;
};

} // namespace Korvel::Serialization
