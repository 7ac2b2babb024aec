#pragma once

#include "meta/maps/page/MapsMenu.h"

namespace Korvel::Merge {

/// Fills a page of the menu. A map that is visited again goes under `mapLayer`.
Ref<MapsMenu> BuildMapsPage(Node& page, Menu::SwipyMenu& menu, MapManager& maps, Node& mapLayer);

} // namespace Korvel::Merge
