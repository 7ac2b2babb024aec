#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

class Board;
class InfoBar;
class InventoryButton;
class UIButton;

struct BoardBarParts {
    Ref<Merge::InfoBar> InfoBar;
    /// The game mode makes it one of its drop targets.
    Ref<Merge::InventoryButton> InventoryButton;
    Ref<UIButton> BackButton;
};

/// The strip along the bottom of the board screen. Items get their infos from it, so it comes before the first item.
BoardBarParts BuildBoardBar(Node& screen, Board& board);

} // namespace Korvel::Merge
