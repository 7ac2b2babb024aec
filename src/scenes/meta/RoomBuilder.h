#pragma once

#include "meta/maps/MapComponent.h"

namespace Korvel::Merge {

/// Builds a map from its folder in assets/maps. Throws AssetError for a name in it that leads nowhere.
Ref<MapComponent> BuildRoom(Node& parent, const std::string& mapId);

/// Registers every room as a template, under its identifier.
void RegisterMapTemplates();

} // namespace Korvel::Merge
