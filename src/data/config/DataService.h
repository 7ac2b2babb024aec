#pragma once

#include "data/config/SerializeDataService.h"

namespace Korvel::Merge {

/// Holds the source of configuration that the whole game reads.
namespace DataService {

/// Throws until there is one.
SerializeDataService& Current();
bool IsInitialized();
/// Null is ignored.
void Initialize(std::shared_ptr<SerializeDataService> source);

} // namespace DataService

} // namespace Korvel::Merge
