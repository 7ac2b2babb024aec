/*
 * Builds the main menu and the smaller menu that shows a room's wall. The main menu is one wide
 * strip of pages under a ScrollView, with a bar of headers below it that choose a page.
 * BuildMainMenu first makes empty pages with their headers, then connects strip, headers and
 * selector, and only then fills the pages, because badges and the maps page need parts made
 * earlier. The wall and the main menu each get a ShowHide for their transitions.
 */
#include "scenes/ui/MenuTemplates.h"

#include "engine/animation/ShowHide.h"
#include "meta/shop/ShopPopup.h"
#include "scenes/meta/BadgeTemplate.h"
#include "scenes/meta/MapsPageTemplate.h"
#include "scenes/ui/PageTemplates.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"
#include "ui/menu/SwipyHeaders.h"
#include "ui/screens/Menus.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;
using namespace Korvel::Menu;

struct PageLook {
    const char* Name;
    const char* Icon;
};
// The order is that of the pages from left to right. The values index Looks, the headers and the
// pages, so a new page goes before PageCount and needs a look in the same position.
enum Page { Maps, Book, Home, Leaderboard, Settings, PageCount };
constexpr PageLook Looks[PageCount]{
    {"Maps", "🗺️"}, {"Book", "📖"}, {"Home", "🏡"}, {"Leaderboard", "🏆"}, {"Settings", "⚙️"}};

constexpr float BarHeight = 160;

// The header has no width of its own. Each gets the same flexible share, so five of them divide
// the bar evenly.
Ref<SwipyHeader> BuildHeader(Node& row, const PageLook& look) {
    const ButtonParts parts = PictureButton(row, fmt::format("{}Header", look.Name), Sized(0, BarHeight));
    Clickable(parts);
    parts.Root->Add<LayoutChild>({.Flexible = 1});
    const auto title = LocalizedLabel(parts.Face, "Title", Placement::At(Anchor::Bottom, {0, 48}, {290, 60}),
                                      fmt::format("Menu/{}", look.Name), OneLine(Body(44)));
    return parts.Root->Add<SwipyHeader>({Icon(parts.Face, "Icon", Sized(96, 96), look.Icon), parts.Button, title});
}

/// It lies behind its page and not in it, so that it is there to see while the page is swiped in.
void BuildWallpaper(Node& content, int page) {
    // The anchors are fractions of the whole strip, so the wallpaper follows when the strip is
    // resized. The page with index 3 of five spans 0.6 to 0.8.
    const float left = static_cast<float>(page) / static_cast<float>(PageCount);
    Node& paper = content.AddChild(
        "Wallpaper",
        {.AnchorMin = {left, 0}, .AnchorMax = {left + 1 / static_cast<float>(PageCount), 1}, .SizeDelta = {}});
    paper.Add<Image>("ui/wallpaper", ImageFit::Tile);
    // The strip itself lets the pointer through, so on these pages the wallpaper is what stops it
    // from reaching the room.
    paper.SetHitTarget(true);
}

Ref<HomeMenu> BuildHomePage(Node& page) {
    const ButtonParts shop =
        IconButton(page, "HomeShopButton", Placement::At(Anchor::BottomLeft, {120, 340}, {144, 150}), "🛍️");
    // The popup is looked up at the click and not now, so it need not exist yet while the menu is
    // being built.
    Clickable(shop)->Click.Subscribe([] { PopupService::GetPopup<ShopPopup>()->Show(); });
    AddBadge<DailySpecialsBadge>(shop.Face);

    const ButtonParts play = TextButton(page, "PlayButton", Placement::At(Anchor::Bottom, {0, 340}, {420, 164}), {});
    Localize(play.Label, "Menu/Play");
    Shakeable(play.Root);
    return page.Add<HomeMenu>(page, Clickable(play));
}

} // namespace

MainMenuParts BuildMainMenu(const GameLayers& layers, MapManager& maps) {
    Node& root = layers.MainMenu->AddChild("MainMenu", Placement::Fill());
    Node& view = root.AddChild("Pages", Placement::Fill());
    Node& content = view.AddChild("SwipyMenu", Placement::Fill());

    Node& bar = Plate(root, "PageBar", Placement::Band(Anchor::Bottom, BarHeight), "ui/wood");
    bar.SetHitTarget(true);
    // Made before the row of headers, so that it is drawn behind them.
    Node& marker = Plate(bar, "Selector", Placement::At(Anchor::BottomLeft, {0, 102}, {360, 284}), "ui/tab");
    Node& row = Row(bar, "Headers", Placement::Fill(), 0);

    std::vector<Ref<SwipyHeader>> headers;
    std::vector<SwipyMenu::Menu> pages;
    for (int index = 0; index < PageCount; ++index) {
        // Home has no wallpaper, which leaves the room visible behind it. The others add theirs
        // before their page, so that it lies beneath.
        if (index != Home)
            BuildWallpaper(content, index);
        headers.push_back(BuildHeader(row, Looks[index]));
        // The settings page leads to the popups that warm ahead, and is opened as often.
        pages.push_back({Looks[index].Name,
                         content.AddChild(fmt::format("{}Page", Looks[index].Name), Placement::Fill()),
                         headers.back()->GetNode().Get<Engine::Button>(), index == Settings});
    }
    const auto scroll = view.Add<ScrollView>(
        {.Content = content, .Horizontal = true, .Vertical = false, .HasInertia = false, .ForwardsToParent = false});
    // The list of pages is copied and not moved, because the lines below still use it.
    const auto menu = content.Add<SwipyMenu>({.Menus = pages, .DefaultMenuIndex = Home, .MenusScrollRect = scroll});
    bar.Add<SwipySelector>({row.Add<SwipyHeaders>(headers, Home), menu, marker});
    // On the home page the pointer goes through to the room.
    view.SetHitTarget(false);
    content.SetHitTarget(false);

    BuildBookPage(pages[Book].Page);
    BuildLeaderboardPage(pages[Leaderboard].Page);
    BuildSettingsPage(pages[Settings].Page);
    // The button is found by name, so the settings page must be built first. The name comes from
    // Shortcut, which appends "Button" to "Inbox"; if either changes, this lookup has to follow.
    AddBadge<InboxBadge>(pages[Settings].Page->FindNode("InboxButton"));
    AddBadge<InboxBadge>(headers[Settings]->Icon().GetNode(), {0, 0});

    // It stays active while it is away, because the buttons of events and offers go on counting down.
    const auto element = root.Add<ShowHide>({
        .Elements = {{view, Motion::Fade()}, {bar, Motion::Slide({0, -280})}},
        .DeactivatesWhenHidden = false,
    });
    // These run in the order written: the MainMenu component comes first, then the home page and
    // the maps page are filled. The maps page also gets the SwipyMenu.
    return {
        .Main = root.Add<MainMenu>(menu, root.Add<TransitionComponent>(element)),
        .Home = BuildHomePage(pages[Home].Page),
        .Maps = BuildMapsPage(pages[Maps].Page, menu, maps, layers.Map),
    };
}

// The wall is made without a picture and handed to GameMenu. The root stays active when the wall
// has faded out, as ShowHide is told not to deactivate it.
Ref<GameMenu> BuildGameMenu(Node& parent) {
    Node& root = parent.AddChild("GameMenu", Placement::Band(Anchor::Top, 560));
    const auto wall = Icon(root, "TopImage", Placement::Fill());
    const auto element =
        root.Add<ShowHide>({.Elements = {{wall->GetNode(), Motion::Fade()}}, .DeactivatesWhenHidden = false});
    return root.Add<GameMenu>(root, root.Add<TransitionComponent>(element), wall);
}

} // namespace Korvel::Merge
