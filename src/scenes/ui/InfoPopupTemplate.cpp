/*
 * Builds the item info popup and the cell that shows one item in its grids. The cell is a separate
 * builder because the grids call it on demand: BuildGrid passes it to OrderGridItems, and the
 * popup starts with empty grids. BuildInfoPopup puts a chain grid and three titled sections into
 * the popup's body, collects the references in one wiring, and hands that to InfoPopup at the end.
 */
#include "scenes/ui/InfoPopupTemplate.h"

#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/PopupFrame.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "ui/board/itempopup/OrderGridItems.h"
#include "widgets/layout/GridFitters.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// The space between two cells that are joined by an arrow. The arrow's offset is half of it, 22
// past the cell's right edge, so a grid that shows arrows has to use this gap.
constexpr float ArrowGap = 44;

Ref<OrderGridItems> BuildGrid(Node& parent, std::string name, float width, GridLayout::Wiring grid) {
    Node& node = parent.AddChild(std::move(name), Sized(width, 0));
    // The scaler needs the layout, so the layout is added first, inside the braces. It is passed
    // as const so that the wiring is copied and not moved from, since its cell size and spacing
    // are read again right after.
    const auto scaler = node.Add<GridLayoutCellScaler>({.LayoutGroup = node.Add<GridLayout>(std::as_const(grid)),
                                                        .Size = grid.CellSize,
                                                        .Spacing = grid.Spacing,
                                                        .ReferenceWidth = width});
    return FitHeight(node).Add<OrderGridItems>(BuildItemInfoCell, scaler);
}

// The key is for the heading, and the gap is the space between columns; rows stay 15 apart. The
// default suits cells without arrows, and ProducedFrom passes ArrowGap instead. The root is part
// of the result, so the section can be handled as a whole, heading included.
InfoPopup::Section BuildSection(const PopupParts& popup, std::string name, std::string key, float gap = 15) {
    Node& root = FitHeight(Column(popup.Body, std::move(name), Sized(popup.BodyWidth, 0), 8));
    const auto header = LocalizedLabel(root, "Header", Sized(popup.BodyWidth, 50), std::move(key), Body(38));
    const GridLayout::Wiring grid{.CellSize = {112, 112}, .Spacing = {gap, 15}, .AlignsLastRow = true};
    return {root, header, BuildGrid(root, "Grid", popup.BodyWidth, grid)};
}

} // namespace

// The size of 140 is a starting value that the grid replaces, which is why the mark and the icon
// fill the cell with insets. The chance and the button are both anchored to the bottom edge and
// would cover each other if shown together.
Ref<ItemInfoCell> BuildItemInfoCell(Node& parent) {
    Node& cell = Inset(parent, "ItemInfoCell", Sized(140, 140));
    Node& mark = cell.AddChild("Mark", Placement::Fill({24, 24, 24, 24}));
    Icon(mark, "Question", Placement::Fill(), "ui/question")->SetTint(Edge);
    const auto arrow = Icon(cell, "Arrow", Placement::At(Anchor::Right, {ArrowGap / 2, 0}, {40, 40}), "ui/arrow-right");
    arrow->SetTint(Edge);
    ItemInfoCellData backgrounds;
    backgrounds.Unselect = "ui/inset";
    backgrounds.Select = "ui/card-gold";
    backgrounds.Producer = "ui/card-green";
    return cell.Add<ItemInfoCell>(
        {.Data = backgrounds,
         .Background = cell.Get<Image>(),
         .Icon = Icon(cell, "Icon", Placement::Fill({14, 14, 14, 14})),
         .Arrow = arrow->GetNode(),
         .Mark = mark,
         .Chance = Label(cell, "Chance", Placement::At(Anchor::Bottom, {0, -10}, {120, 40}), {}, OneLine(Outlined(29))),
         .Button = PriceButton(cell, "Button", Placement::At(Anchor::Bottom, {0, -2}, {140, 62}))});
}

Ref<InfoPopup> BuildInfoPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "InfoPopup", "", {.Width = 900, .Spacing = 26, .Padding = {56, 84, 56, 64}});
    Node& header = popup.Body->AddChild("Header", Sized(popup.BodyWidth, 150));
    Rays(header, "Rays", Sized(230, 230));

    // The initializers run in the order they are written, and most of them add a child to the
    // body. Their order is therefore also the order from top to bottom in the popup.
    InfoPopup::Wiring wiring{
        .CloseButton = popup.CloseButton,
        .HeaderImage = Icon(header, "HeaderImage", Sized(150, 150)),
        .Title = popup.Title,
        .Description = Paragraph(popup.Body, "Description", popup.BodyWidth, {}, Body(36, SoftInk)),
        .Content =
            BuildGrid(popup.Body, "Content", popup.BodyWidth,
                      {.CellSize = {144, 144}, .Spacing = {ArrowGap, 34}, .Columns = OrderGridItems::ChainColumns}),
        .ProducedFrom = BuildSection(popup, "ProducedFrom", "Popup/Info/ProducedFrom", ArrowGap),
        .Produces = BuildSection(popup, "Produces", "Popup/Info/Produces"),
        .Producer = BuildSection(popup, "Producer", "Popup/Info/NextLevelAdds"),
        .Info = Paragraph(popup.Body, "Info", popup.BodyWidth, {}, Body(38)),
        .TotalAmountContent = Row(popup.Body, "TotalAmountContent", Sized(popup.BodyWidth, 56), 14),
        .ShowStoreButton = ActionButton(popup.Body, "ShowStoreButton", Sized(440, 112), "Popup/Info/ShowInStore")};
    // These two wait until the wiring exists, because their parent is the row made inside it. The
    // caption goes first, so that it stands before the number.
    Localize(InlineLabel(wiring.TotalAmountContent, "Label", {}, Body(38, SoftInk)), "Popup/Info/TotalAmount");
    wiring.TotalAmountText = InlineLabel(wiring.TotalAmountContent, "TotalAmountText", {}, Body(42));

    parent.AddChild("InfoPopupManager")->Add<InfoPopupManager>();
    return popup.Add<InfoPopup>(std::move(wiring));
}

} // namespace Korvel::Merge
