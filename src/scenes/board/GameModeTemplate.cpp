/*
 * Assembles the board screen under one root: a background with the menu, then a table that holds
 * the frame, the board, the bar and the customers' row. The managers for dragging, selection and
 * boosters are added to the root, and the game mode receives them with the board and the bar's
 * buttons. Order matters twice: later children lie over earlier ones, and the bar, the selectors
 * and the mode need a board that already exists. The finished parts go back to the caller as
 * references.
 */
#include "scenes/board/GameModeTemplate.h"

#include "board/mode/MatchTwoGameMode.h"
#include "board/obstacles/BoosterManager.h"
#include "board/selection/BoardOrderSelectManager.h"
#include "board/selection/BoardSelectorManager.h"
#include "engine/animation/ShowHide.h"
#include "framework/dragdrop/DragAndDropManager.h"
#include "framework/transitions/TransitionComponent.h"
#include "scenes/board/ItemTemplates.h"
#include "scenes/theme/Theme.h"
#include "scenes/ui/BoardBarTemplate.h"
#include "scenes/ui/MenuTemplates.h"
#include "ui/board/inventory/InventoryButton.h"
#include "widgets/App.h"
#include "widgets/effects/ThemedComponents.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

constexpr int Columns = 7;
constexpr int Rows = 9;
// A cell is 142 wide and 130 high, so a board of 7 by 9 cells measures 994 by 1170.
constexpr Vector2 Cell{CellSide + 12, CellSide};

// The background belongs to the root and not to the table, so it fades with the screen but doesn't
// slide with the table.
Ref<GameMenu> BuildBackground(Node& root) {
    Node& background = root.AddChild("Background", Placement::Fill());
    background.Add<Image>("ui/wallpaper", ImageFit::Tile);
    background.Add<TemplatePrepareImage>(ViewSpriteType::BoardBackground);
    background.SetHitTarget(true);
    const Ref<GameMenu> menu = BuildGameMenu(background);
    Plate(background, "Counter", Placement::Band(Anchor::Bottom, 1470), "board/counter")
        ->Add<TemplatePrepareImage>(ViewSpriteType::CustomersBottom);
    background.Add<TemplateAddGameObject>(ViewGameObjectType::Board);
    return menu;
}

void BuildCells(Node& cells) {
    const Grid grid(Columns, Rows, Cell.X, Cell.Y);
    // The index runs along the rows, so 10 is column 3 of row 1. Its parity gives a chequered
    // pattern because the number of columns is odd: index 7 starts the second row in the other
    // colour than index 0. An even number of columns would turn the pattern into stripes.
    for (int index = 0; index < Columns * Rows; ++index) {
        const Vector2 center = grid.GetPosition({index % Columns, index / Columns});
        // Taking 6 off both sides leaves a gap of 6 between neighbouring plates.
        Plate(cells, "Cell", Placement::Centered(Cell - Vector2{6, 6}, center), "ui/rounded-small",
              Color::Hex(index % 2 == 0 ? 0xf6e7c6 : 0xefdbb2));
    }
}

Ref<BoardSelector> BuildSelector(Node& parent) {
    // The negative insets let the frame reach 5 beyond its parent on every side. It starts
    // inactive.
    Node& frame = Plate(parent, "BoardItemSelector", Placement::Fill(Insets::All(-5)), "board/selector");
    frame.SetActive(false);
    return frame.Add<BoardSelector>();
}

Ref<BoardOrderedItem> BuildOrderedItem(Node& parent) {
    // The marker is as large as a whole cell, so it is 12 wider than the item's node.
    Node& marker = Plate(parent, "BoardOrderedItem", Placement::Centered(Cell), "board/wanted");
    return marker.Add<BoardOrderedItem>({marker.Get<Image>(), "board/wanted", "board/wanted-ready"});
}

} // namespace

GameModeParts BuildGameMode(Node& parent) {
    Node& root = parent.AddChild("MatchTwoGameMode", Placement::Fill());
    const Ref<GameMenu> menu = BuildBackground(root);
    Node& table = root.AddChild("Table", Placement::Fill());

    // The frame is derived from this placement, so the two move and grow together. The frame comes
    // to 1034 by 1218 and sits 4 lower than the board, which leaves a rim of 20 at the sides, 20
    // at the top and 28 at the bottom.
    const Placement place = Placement::Centered(Cell * Vector2{Columns, Rows}, {0, -176});
    Plate(table, "Frame",
          Placement::Centered(place.SizeDelta + Vector2{40, 48}, place.AnchoredPosition - Vector2{0, 4}),
          "ui/wood-frame")
        ->Add<TemplatePrepareImage>(ViewSpriteType::Board);
    Node& boardNode = table.AddChild("Board", place);
    Node& cells = boardNode.AddChild("Cells", Placement::Fill());
    BuildCells(cells);
    const Ref<Board> board = boardNode.Add<Board>(Columns, Rows);

    // The bar takes the board as an argument, so it can't be built any earlier.
    const BoardBarParts bar = BuildBoardBar(table, board);

    // The screen stays active while it is hidden, because its producers and obstacles go on counting.
    const Ref<ShowHide> element = root.Add<ShowHide>({
        .Elements = {{root, Motion::Fade(0.25f)}, {table, Motion::Slide({0, -420})}},
        .DeactivatesWhenHidden = false,
    });
    // The members are initialised in the order written, so the components join the root in that
    // order before the mode itself is made.
    const Ref<GameMode> mode = root.Add<MatchTwoGameMode>({
        .Screen = {.Transition = root.Add<TransitionComponent>(element),
                   .Board = board,
                   .BackButton = bar.BackButton},
        .DragAndDrop = root.Add<DragAndDropManager>(),
        .Selector = root.Add<BoardSelectorManager>(BuildSelector),
        .OrderSelector = root.Add<BoardOrderSelectManager>({BuildOrderedItem, cells, board}),
        .Boosters = root.Add<BoosterManager>(),
        .DropTargets = {bar.InventoryButton},
    });
    // The board's bar belongs to the layer above the game mode, whose lessons find it through the locator.
    App::Install(bar.InfoBar);
    App::Install(bar.InventoryButton);
    // The row is built last and under the table, so it slides in and out with the board and lies
    // over what was added to the table before it.
    return {mode, menu, BuildCustomerRow(table)};
}

} // namespace Korvel::Merge
