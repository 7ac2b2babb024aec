#pragma once

#include <optional>
#include <string>

#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

/// Member names, each with the short key that stands for it in tables and saves.
struct ShortKeys {
    OrderedMap<std::string, std::string> Datas;
};

/// Translates for the code that reads records through JSON views.
namespace ShortKeysManager {

/// These give the text back if it is not listed.
std::string ToShort(const std::string& name);
std::string ToID(const std::string& key);

std::optional<std::string> TryGetKey(const std::string& name);
std::optional<std::string> TryGetID(const std::string& key);
const OrderedMap<std::string, std::string>& Items();

} // namespace ShortKeysManager

} // namespace Korvel::Merge
