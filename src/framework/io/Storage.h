#pragma once

#include <string>
#include <string_view>

/// Small secrets, such as the device identifier, each in a file of its own in the data folder that only the player's
/// account can read. A failure is logged, never thrown.
namespace Korvel::Storage {

/// Empty if it was never set.
std::string GetValue(std::string_view key);
void SetValue(std::string_view key, std::string_view value);
void DeleteValue(std::string_view key);

} // namespace Korvel::Storage
