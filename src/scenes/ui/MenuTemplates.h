#pragma once

#include "scenes/GameLayers.h"

namespace Korvel::Merge {

class GameMenu;
class HomeMenu;
class MainMenu;
class MapManager;
class MapsMenu;

struct MainMenuParts {
    Ref<MainMenu> Main;
    Ref<HomeMenu> Home;
    Ref<MapsMenu> Maps;
};

/// The five pages, and the bar that switches between them.
MainMenuParts BuildMainMenu(const GameLayers& layers, MapManager& maps);
/// The wall of the current room, along the top of `parent`.
Ref<GameMenu> BuildGameMenu(Node& parent);

} // namespace Korvel::Merge
