#pragma once

#include "framework/serialization/OrderedMap.h"
#include "simulator/engine/UserResultData.h"

namespace Korvel::Merge {
class AdminDataService;
}

namespace Korvel::Merge::Test {

/// The producers that a player is taken to have, by level and by the key of an extra quest.
namespace LevelProducers {

using Table = OrderedMap<std::string, MatchIDs>;

const Table& Items();
const Table& ExtraItems();
/// From the shipped lists, by way of the source.
void Load(AdminDataService& service);

} // namespace LevelProducers

} // namespace Korvel::Merge::Test
