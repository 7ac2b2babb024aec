/*
 * Builds the leaderboard page: two tabs with a board each, and a warning panel with a retry
 * button. BuildRow makes the rows of both boards, the pinned row of the user included.
 * LeaderboardManager gets it wrapped in a function, so that it can make rows for a list by itself.
 * AddBoard assembles one tab, and LeaderboardMenu at the end ties together the page, the manager,
 * the tabs and the warning.
 */
#include "scenes/ui/PageTemplates.h"

#include "data/catalogues/Catalogue.h"
#include "data/catalogues/PageVisuals.h"
#include "engine/ui/Shine.h"
#include "scenes/ui/PlayerPopupTemplates.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/Tabs.h"
#include "ui/screens/leaderboard/LeaderboardItem.h"
#include "ui/screens/leaderboard/LeaderboardMenu.h"
#include "ui/screens/leaderboard/LeaderboardTab.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

using RowArt = std::shared_ptr<const LeaderboardItemDatas>;

// Shared by the rows and by the new placement of the user's row, so that both have the same size.
constexpr Vector2 RowSize{1000, 150};

Ref<LeaderboardItem> BuildRow(Node& parent, const RowArt& art) {
    Node& row = Card(parent, "LeaderboardItem", Placement::Centered(RowSize));
    const auto medal = Icon(row, "Medal", Placement::At(Anchor::Left, {84, 2}, {104, 110}));
    medal->GetNode().Add<Shine>();
    Node& score = Plate(row, "ScoreBackground", Placement::Docked(Anchor::Right, {-30, 2}, {230, 76}), "ui/pill-dark");
    Icon(score, "Star", Placement::At(Anchor::Left, {10, 2}, {84, 84}), "⭐");
    // Makes the name's label twice in the same place, once in each colour. LeaderboardItem gets
    // both and can show the one that suits the row.
    const auto name = [&](const char* field, Color color) {
        // The longest name that the game lets a player choose still fits; one that is longer ends in an ellipsis.
        TextStyle style = Plain(OneLine(Body(46, color, TextAlign::Left)));
        style.MinSize = 28;
        return Label(row, field, Placement::Fill({290, 0, 310, 6}), {}, style);
    };
    return row.Add<LeaderboardItem>({
        .Position = Label(medal->GetNode(), "Position", Placement::Fill({12, 0, 12, 8}), {}, OneLine(Outlined(48))),
        .Score = Label(score, "Score", Placement::Fill({58, 0, 20, 0}), {}, OneLine(Outlined(40))),
        .NameNormal = name("NameNormal", Ink),
        .NameMe = name("NameMe", Color::Hex(0x2f7d24)),
        .Avatar = Icon(row, "Avatar", Placement::At(Anchor::Left, {210, 2}, {116, 116})),
        .Medal = medal,
        .Background = row.Get<Image>(),
        .ScoreBackground = score.Get<Image>(),
        .Datas = art,
    });
}

// What the page still needs of a board once it is built. The heading is returned without text, as
// the two boards get theirs in different ways.
struct BoardParts {
    Ref<LeaderboardTab> Tab;
    Ref<Text> Heading;
};

BoardParts AddBoard(UI::TabView& tabs, const std::string& name, const RowArt& art) {
    Node& page = tabs.Contents()->AddChild(name, Placement::Fill());
    const auto heading = Label(page, "Heading", Placement::Band(Anchor::Top, 70), {}, OneLine(Body(42)));
    const FrozenList list = BuildFrozenList(page, Placement::Fill({.Top = 84}), 12);
    // The user's row is an ordinary row that is renamed and docked near the bottom. It is made
    // after the list and beside it, so it lies over the rows and does not scroll with them.
    const auto user = BuildRow(page, art);
    user->GetNode().SetName("User");
    user->GetNode().SetPlacement(Placement::Docked(Anchor::Bottom, {0, 76}, RowSize));
    const auto spinner = WaitingLabel(page, "Spinner", Sized(600, 90), "Leaderboard/Loading");
    const auto tab = page.Add<LeaderboardTab>({list, user, spinner->GetNode()});
    AddTab(tabs, name + "Tab", "Leaderboard/" + name, tab);
    return {tab, heading};
}

} // namespace

void BuildLeaderboardPage(Node& page) {
    // Loaded once and shared by the rows. The manager's lambda keeps a copy of the pointer, so the
    // art is still there for rows made after this function has returned.
    const RowArt art = Catalogue::Load<LeaderboardItemDatas>("LeaderboardItemDatas");
    Localize(Ribbon(page, "Title", Placement::At(Anchor::Top, {0, -120}, {640, 136}), {}), "Leaderboard/Title");
    const auto tabs = Tabs(page, "TabView", Placement::Fill({40, 230, 40, 150}), 112);
    const BoardParts world = AddBoard(tabs, "World", art);
    const BoardParts other = AddBoard(tabs, "Other", art);
    // The first board's heading is fixed here. The other one's goes to the manager below.
    Localize(world.Heading, "Leaderboard/Everyone");

    // Added after the tabs, so that it lies over them.
    Node& warning = Panel(page, "Warning", Sized(800, 600));
    Icon(warning, "Picture", Placement::Centered({170, 170}, {0, 160}), "🔌");
    LocalizedLabel(warning, "Label", Placement::Centered({680, 140}, {0, -10}), "Leaderboard/Warning");
    page.Add<LeaderboardMenu>({
        .Group = page,
        .Manager = page.Add<LeaderboardManager>(other.Heading, [art](Node& list) { return BuildRow(list, art); }),
        .TabView = tabs,
        .World = world.Tab,
        .Other = other.Tab,
        .Warning = warning,
        .RetryButton = ActionButton(warning, "RetryButton", Placement::Centered({400, 136}, {0, -180}), "Retry"),
    });
}

} // namespace Korvel::Merge
