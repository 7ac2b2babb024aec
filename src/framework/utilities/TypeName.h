#pragma once

#include <string>
#include <typeindex>

namespace Korvel {

/// A type's name with its namespaces, joined by dots: "Korvel.Merge.BoardPlayerData".
std::string FullTypeName(std::type_index type);

/// A type's name alone: "BoardPlayerData".
std::string TypeName(std::type_index type);

} // namespace Korvel
