#pragma once

#include "board/mode/GameMode.h"
#include "scenes/board/CustomerRowTemplate.h"

namespace Korvel::Merge {

struct GameModeParts {
    Ref<GameMode> Mode;
    CustomerRowParts Customers;
};

/// The board screen, hidden and empty: the customers' counter, the board, and the bar under it.
GameModeParts BuildGameMode(Node& parent);

} // namespace Korvel::Merge
