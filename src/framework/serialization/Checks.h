#pragma once

#include <string>
#include <string_view>

/// What `IPrefsData::Validate` asks of a member beyond its kind. Each throws a `RecordError` that names the member.
namespace Korvel::Serialization::Checks {

/// An empty text stands for no date.
void DateOrEmpty(std::string_view member, const std::string& text);
void NotNegative(std::string_view member, double value);

} // namespace Korvel::Serialization::Checks
