/*
 * Builds the inventory popup with its two tabs, one for the item slots and one for the tools, and
 * a character at the top of the panel. The item slots are not made here: InventoryPopup gets
 * BuildRow as its prefab and the list's content as the parent. The tool slots are built at once,
 * one for each configured name, and handed over as a vector. Both kinds of slot use the same
 * padlock and the same side length.
 */
#include "scenes/ui/InventoryPopupTemplate.h"

#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/Tabs.h"
#include "ui/board/inventory/InventoryPopup.h"
#include "ui/board/inventory/InventorySlot.h"
#include "ui/board/inventory/ToolInventorySlot.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

constexpr float SlotSide = 216;
constexpr float SlotGap = 24;

Ref<Node> Padlock(Node& parent) {
    Node& lock = Icon(parent, "Locked", Placement::Centered({84, 84}, {0, 26}), "🔒")->GetNode();
    lock.SetAlpha(0.65f);
    return lock;
}

// The slot itself stays active while its container is hidden, so an unused slot still takes up its
// place in the row and the others do not shift.
Ref<InventorySlot> BuildSlot(Node& row) {
    Node& slot = row.AddChild("InventorySlot", Sized(SlotSide, SlotSide));
    Node& container = Inset(slot, "Container", Placement::Fill());
    // The last row may have more slots than the table.
    container.SetActive(false);
    // The item's button fills the container and is made first, so the padlock and the buy button,
    // added after it, lie on top.
    const ButtonParts item = PictureButton(container, "IconButton", Placement::Fill(), "ui/card");
    return slot.Add<InventorySlot>(
        {.Container = container,
         .Icon = Icon(item.Face, "Icon", Placement::Fill({30, 28, 30, 32})),
         .Locked = Padlock(container),
         .BuyButton = PriceButton(container, "BuyButton", Placement::Docked(Anchor::Bottom, {0, 8}, {184, 78})),
         .IconButton = Clickable(item)});
}

Ref<InventoryRow> BuildRow(Node& parent) {
    Node& row = Row(parent, "InventoryRow", Sized(InventoryRow::Length * (SlotSide + SlotGap), SlotSide), SlotGap);
    // Braces evaluate from left to right, so the array's order is the order of the slots in the
    // row. The three calls are written out by hand and have to agree with InventoryRow::Length.
    return row.Add<InventoryRow>(std::array{BuildSlot(row), BuildSlot(row), BuildSlot(row)});
}

Ref<ToolInventorySlot> BuildToolSlot(Node& grid, const std::string& id) {
    Node& slot = Inset(grid, "ToolInventorySlot", Sized(SlotSide, SlotSide));
    const auto chain = ItemVisualDataManager::GetVisualData(id);
    const Placement corner = Placement::At(Anchor::TopRight, {-22, -22}, {64, 68});
    // The tool is shown at the last step of its chain: a chain of five gives index 4. A tool
    // without visual data falls back to 0.
    return slot.Add<ToolInventorySlot>(
        {.Tool = {id, chain ? chain->Count() - 1 : 0},
         .Icon = Icon(slot, "Icon", Placement::Centered({130, 130}, {0, 24})),
         .Locked = Padlock(slot),
         .InfoButton = Clickable(RoundButton(slot, "InfoButton", corner, "ui/info", Tone::Blue)),
         .Amount = Label(slot, "Amount", Placement::Band(Anchor::Bottom, 56, 8, 12), {}, OneLine(Body(44)))});
}

/// A page of the tabs, with a line of explanation along its bottom.
Ref<Node> AddPage(UI::TabView& tabs, const std::string& name) {
    Node& page = tabs.Contents()->AddChild(name + "Page", Placement::Fill());
    // The name serves for the nodes and the texts alike. "Items" gives ItemsPage, ItemsTab and the
    // keys Popup/Inventory/Items/Title and Popup/Inventory/Items/Description, so renaming a page
    // means renaming its texts.
    const std::string key = "Popup/Inventory/" + name;
    LocalizedLabel(page, "Hint", Placement::Band(Anchor::Bottom, 84), key + "/Description", Body(33, SoftInk));
    AddTab(tabs, name + "Tab", key + "/Title", page.Add<UI::TabViewContent>());
    return page;
}

} // namespace

Ref<InventoryPopup> BuildInventoryPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "InventoryPopup", "Popup/Inventory/Title",
                                   {.Height = 1200, .Padding = {56, 100, 56, 36}, .Offset = {0, -150}});
    const auto character =
        BuildCharacter(popup.Panel, "Character", Placement::At(Anchor::Top, {0, 230}, {350, 420}), "Veyla");
    // The panel already has its contents when the character is added. As the first sibling it is
    // drawn behind them and not over them.
    character->GetNode().SetAsFirstSibling();

    const auto tabs = Tabs(popup.Body, "TabView", Placement::Fill());
    // The hint takes the lowest 84 units of each page. An inset of 96 leaves 12 free above it.
    const Placement aboveHint = Placement::Fill({0, 12, 0, 96});
    const auto list = ScrollList(AddPage(tabs, "Items"), "Slots", aboveHint, SlotGap);

    Node& grid = AddPage(tabs, "Tools")->AddChild("Tools", aboveHint);
    grid.Add<GridLayout>(
        {.CellSize = {300, SlotSide}, .Spacing = {40, 40}, .Alignment = Anchor::Center, .AlignsLastRow = true});
    std::vector<Ref<ToolInventorySlot>> tools;
    // Without a list of tools the loop runs over an empty vector, and the popup simply gets no
    // tool slots.
    for (const std::string& id : DataService::Current().GetNames("Tools").value_or(std::vector<std::string>()))
        tools.push_back(BuildToolSlot(grid, id));

    return popup.Add<InventoryPopup>({.CloseButton = popup.CloseButton,
                                      .Prefab = BuildRow,
                                      .Parent = list->Content(),
                                      .Character = character,
                                      .TabView = tabs,
                                      .ToolSlots = std::move(tools)});
}

} // namespace Korvel::Merge
