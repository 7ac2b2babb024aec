#pragma once

#include <map>
#include <string>

/// The short codes, such as ":zap:", that the texts of notifications may hold.
namespace Korvel::Merge::Emojis {

const std::map<std::string, std::string>& Dict();

} // namespace Korvel::Merge::Emojis
