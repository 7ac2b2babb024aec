/*
 * Builds the settings page, and the frozen list that the pages with long lists share. The settings
 * are one column in a panel: sound switches, a grid of shortcuts, a field that copies the player's
 * ID, and the version. SettingsMenu gets the references to all of these and is added to the page
 * last.
 */
#include "scenes/ui/PageTemplates.h"

#include "scenes/ui/PlayerPopupTemplates.h"
#include "scenes/widgets/Buttons.h"
#include "ui/player/support/CopiedTextButton.h"
#include "ui/screens/SettingsMenu.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// One name gives both the node's name and the text's key: "Inbox" becomes InboxButton and
// Popup/Settings/Inbox. The main menu finds the inbox button by that node name to put a badge on
// it.
Ref<UIButton> Shortcut(Node& grid, const std::string& name, Sprite picture) {
    const ButtonParts parts = PictureButton(grid, name + "Button", Sized(270, 220), "ui/card");
    Icon(parts.Face, "Picture", Placement::Centered({104, 104}, {0, 32}), std::move(picture));
    LocalizedLabel(parts.Face, "Label", Placement::Band(Anchor::Bottom, 56, 22, 16), "Popup/Settings/" + name,
                   OneLine(Body(38)));
    return Clickable(parts);
}

} // namespace

FrozenList BuildFrozenList(Node& parent, const Placement& placement, float spacing) {
    // The room at the end lets the last row rise above the page menu.
    const auto scroll = ScrollList(parent, "ScrollView", placement, spacing, {.Bottom = 110});
    // The result pairs the node that rows are added to with the component that watches the scroll
    // view. Both belong to the same list and are passed on together.
    return {scroll->Content(), scroll->GetNode().Add<AutoActiveVerticalScrollComponent>(scroll)};
}

void BuildSettingsPage(Node& page) {
    constexpr float Width = 860;
    // The extra 112 is the column's inset of 56 on either side, which leaves the column exactly
    // Width wide.
    Node& panel = Panel(page, "Panel", Placement::Centered({Width + 112, 1290}, {0, -20}));
    Localize(Ribbon(panel, "Title", Placement::At(Anchor::Top, {}, {600, 136}), {}), "Popup/Settings/Title");
    Node& column = Column(panel, "Body", Placement::Fill({56, 108, 56, 40}), 18);
    const SoundSwitches switches = BuildSoundSwitches(column, Width);

    // Three cells of 270 with two gaps of 24 take 858 of the 860. The six shortcuts make two rows,
    // 460 high, which fits the 490.
    Node& grid = column.AddChild("Shortcuts", Sized(Width, 490));
    grid.Add<GridLayout>({.CellSize = {270, 220},
                          .Spacing = {24, 20},
                          .Columns = 3,
                          .Alignment = Anchor::Center,
                          .AlignsLastRow = true});

    const ButtonParts copy = PictureButton(column, "CopyButton", Sized(Width, 100), "ui/field");
    LocalizedLabel(copy.Face, "Caption", Placement::Docked(Anchor::Left, {32, 0}, {220, 60}), "Popup/Settings/ID",
                   OneLine(Body(36, SoftInk, TextAlign::Left)));
    Icon(copy.Face, "Picture", Placement::At(Anchor::Right, {-56, 0}, {56, 56}), "📋");
    // The left inset clears the caption, which ends at 252 (32 plus 220), and the right one leaves
    // room for the picture.
    const auto id = Label(copy.Face, "ID", Placement::Fill({260, 0, 100, 0}), {}, Plain(OneLine(Body(40))));
    Clickable<CopiedTextButton>(copy, id);
    // In the corner, so that the text which tells of the copy rises clear of it.
    Node& versionRow = column.AddChild("VersionRow", Sized(Width, 50));
    const auto version = Label(versionRow, "Version", Placement::Docked(Anchor::Right, {-32, 0}, {160, 50}), {},
                               Body(32, SoftInk, TextAlign::Right));

    // The shortcuts are created by these initializers, so their order here is also their order in
    // the grid.
    page.Add<SettingsMenu>({
        .Group = page,
        .Switches = switches,
        .InboxButton = Shortcut(grid, "Inbox", "📬"),
        .LanguageButton = Shortcut(grid, "Language", "🌍"),
        .NotificationsButton = Shortcut(grid, "Notifications", "🔔"),
        .HelpButton = Shortcut(grid, "Help", "🛟"),
        .OtherButton = Shortcut(grid, "Other", "🗂️"),
        .AdminButton = Shortcut(grid, "Admin", "🛠️"),
        .ID = id,
        .Version = version,
    });
}

} // namespace Korvel::Merge
