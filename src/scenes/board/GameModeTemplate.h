#pragma once

#include "board/mode/GameMode.h"
#include "scenes/board/CustomerRowTemplate.h"

namespace Korvel::Merge {

class GameMenu;
struct GameModeParts {
    Ref<GameMode> Mode;
    Ref<GameMenu> Menu;
    CustomerRowParts Customers;
};

/// The board screen, hidden and empty: the customers' counter, the board, and the bar under it.
GameModeParts BuildGameMode(Node& parent);

} // namespace Korvel::Merge
