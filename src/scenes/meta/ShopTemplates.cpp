/*
 * Builds the whole shop: a page under the top bar, a scrolling list of six sections, the manager
 * behind them and the two popups around a purchase. A section starts as a bare frame of root,
 * header and content, and its manager component is then added to the root with the frame and a
 * card builder. BuildShop joins the pieces in order, since ShopPopup and ShopManager take
 * references to sections that must exist first.
 */
#include "scenes/meta/ShopTemplates.h"

#include "engine/animation/Particles.h"
#include "engine/animation/ShowHide.h"
#include "meta/shop/BundlesShopManager.h"
#include "meta/shop/DailySpecialsManager.h"
#include "meta/shop/FlashSalesManager.h"
#include "meta/shop/IAPStoreListenerEx.h"
#include "meta/shop/PurchasePopup.h"
#include "meta/shop/ShopCompletedPopup.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/SpecificShopManagerItem.h"
#include "scenes/meta/ShopCardTemplates.h"
#include "scenes/theme/Theme.h"
#include "scenes/ui/TopBarTemplate.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "widgets/buttons/ConsumerButtons.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

/// The shop leaves the top bar in view, so that the player sees what there is to spend.
constexpr float TopMargin = TopBarHeight;
// The list starts at 170 - 50 = 120, so its top 50 units run beneath the awning.
constexpr float AwningHeight = 170;
// Whole rows of cards with gaps of 20 fill this width: 3 * 316 + 2 * 20, 4 * 232 + 3 * 20 and 2 *
// 484 + 20 each give 988. A change to a card's width or to the gap has to keep these sums.
constexpr float SectionWidth = 988;
constexpr Color Wall = Color::Hex(0xf3dcb2);

// What a section builder needs to finish a section. Section leaves Frame.Timer at its default, and
// DailySection fills it in.
struct SectionParts {
    Ref<Node> Root;
    Ref<Node> Header;
    ShopSection::Frame Frame;
};

/// A hidden container leaves its root with no height, so the gap between sections lies inside the container.
SectionParts Section(Node& list, const char* name, const std::string& title, Tone tone, Vector2 cardSize) {
    const Ref<Node> root = FitHeight(Column(list, name, Sized(SectionWidth, 0), 0));
    const Ref<Node> container = FitHeight(Column(root, "Container", Sized(SectionWidth, 0), 26));
    // With the column's spacing the header starts 14 + 26 = 40 below the container's top.
    container->AddChild("Gap", Sized(0, 14));

    const Ref<Node> header = Plate(container, "Header", Sized(SectionWidth, 108), ButtonSprite(tone));
    TextStyle style = OneLine(Outlined(54, OnTone(tone, 54).OutlineColor, TextAlign::Left));
    // The right inset of 300 keeps the title clear of the timer, which takes 26 + 250 = 276 in a
    // daily section.
    LocalizedLabel(header, "Title", Placement::Fill({40, 4, 300, 16}), "Popup/Shop/" + title, style);

    const Ref<Node> content = container->AddChild("Content", Sized(SectionWidth, 0));
    content->Add<GridLayout>({.CellSize = cardSize, .Spacing = {20, 24}, .AlignsLastRow = true});
    return {root, header, {.Container = container, .Content = FitHeight(content)}};
}

SectionParts DailySection(Node& list, const char* name, const std::string& title, Tone tone, Vector2 cardSize) {
    SectionParts parts = Section(list, name, title, tone, cardSize);
    parts.Frame.Timer = BuildTimeLeft(parts.Header, Placement::Docked(Anchor::Right, {-26, 5}, {250, 60}));
    return parts;
}

// Kind has to accept a frame and a card template. It sits on the root, outside the container, so
// hiding the container does not switch off the manager's own node.
template <class Kind>
Ref<Kind> BuildItemSection(Node& list, const char* name, const char* title, Tone tone, Template<BaseShopItem> card) {
    const SectionParts parts = DailySection(list, name, title, tone, ShopItemSize);
    return parts.Root->Add<Kind>({parts.Frame, std::move(card)});
}

Ref<DiamondsShop> BuildDiamonds(Node& list) {
    // Diamonds get no timer, and the component receives the content alone instead of the frame.
    const SectionParts parts = Section(list, "DiamondsShop", "Diamonds", Tone::Blue, DiamondShopItemSize);
    std::vector<Sprite> packs;
    // Sprites are numbered from 1 but stored from 0, so packs[0] is "shop/diamonds-1" and packs[6]
    // is "shop/diamonds-7".
    for (int pack = 1; pack <= 7; ++pack)
        packs.emplace_back("shop/diamonds-" + std::to_string(pack));
    return parts.Root->Add<DiamondsShop>({BuildDiamondShopItem, parts.Frame.Content, packs});
}

Ref<FlashSalesManager> BuildFlashSales(Node& list) {
    const SectionParts parts = DailySection(list, "FlashSalesManager", "FlashSales", Tone::Red, ShopItemSize);
    // Added to the container after the content, the footer lies below the cards and is hidden
    // along with them. Its parts take 340 + 272 + 272 + 2 * 20 = 924 of 988.
    const Ref<Node> footer = Row(parts.Frame.Container, "Footer", Sized(SectionWidth, 104), 20);
    LocalizedLabel(footer, "Label", Sized(340, 104), "Popup/Shop/Refresh", Body(40));
    const auto refresh = PriceButton(footer, "RefreshButton", Sized(272, 104));
    // The row lays out the "Video" node, and the button sits inside it, so the slot and the button
    // are separate nodes.
    const auto video =
        PriceButton(footer->AddChild("Video", Sized(272, 104)), "RefreshRewardedButton", Sized(272, 104));
    // The inner braces hold the same frame and card pair that the other item sections take; the
    // two buttons are extra.
    return parts.Root->Add<FlashSalesManager>({{parts.Frame, BuildPlayerShopItem}, refresh, video});
}

Ref<BundlesShopManager> BuildBundles(Node& list) {
    const SectionParts parts = DailySection(list, "BundlesShopManager", "Bundles", Tone::Purple, BundlesShopItemSize);
    return parts.Root->Add<BundlesShopManager>(parts.Frame, BuildBundlesShopItem);
}

/// Returns the close button.
Ref<UIButton> BuildShopFront(Node& page) {
    const Ref<Node> awning = Plate(page, "Awning", Placement::Band(Anchor::Top, AwningHeight), "shop/awning");
    Localize(Ribbon(awning, "Ribbon", Placement::Centered({460, 128}, {0, 10}), {}), "Popup/Shop/Title");
    return CloseButton(awning, Placement::At(Anchor::Right, {-84, 14}, {100, 106}));
}

void BuildShopCompletedPopup(Node& popups) {
    const PopupParts parts = BarePopup(popups, "ShopCompletedPopup");
    Rays(parts.Body, "Rays", Placement::Centered({1100, 1100}));
    const auto title = Ribbon(parts.Body, "Ribbon", Placement::Centered({720, 150}, {0, 440}), {});
    const auto rewards = BuildRewardsGrid(parts.Body, "RewardsContainer", 720, 210);
    // The scale enlarges the finished grid as a whole, so its length of 720 shows as 900.
    rewards->GetNode().SetScale(1.25f);
    const auto next = ActionButton(parts.Body, "ContinueButton", Placement::Centered({440, 140}, {0, -460}),
                                   "Popup/ShopCompleted/Continue");
    HideOnClick(parts.Add<ShopCompletedPopup>({next, title, title->GetNode().Add<TextReveal>(), rewards}), next);
}

// The listener comes from outside because it lives among the managers, not under this popup.
void BuildPurchasePopup(Node& popups, Ref<IAPStoreListenerEx> listener) {
    const PopupParts parts = Popup(popups, "PurchasePopup", "Popup/Purchase/Title");
    const auto rewards = BuildRewardsRow(parts.Body, "Rewards", Sized(parts.BodyWidth, 160));
    const auto description = Paragraph(parts.Body, "Description", parts.BodyWidth);
    const auto confirm = ActionButton(parts.Body, "ConfirmButton", WideButton, "Popup/Purchase/Confirm");
    parts.Add<PurchasePopup>({parts.CloseButton, confirm, description, rewards, listener});
}

} // namespace

ShopParts BuildShop(const GameLayers& layers) {
    const Ref<Node> root = layers.Popups->AddChild("ShopPopup", Placement::Fill({.Top = TopMargin}));
    const Ref<Node> page = Backdrop(root, "Page", Wall);
    const auto view = ScrollList(page, "ScrollRect", Placement::Fill({.Top = AwningHeight - 50}), 0, {46, 30, 46, 70});
    // Built after the list, so that the awning is the later sibling and covers the list's upper
    // edge.
    const auto closeButton = BuildShopFront(page);

    // The fascia belongs to the top bar's layer, not to the shop's root, so ShowHide has to name
    // it beside the page for the two to fade together. As first sibling it stays behind the rest
    // of the bar.
    const Ref<Node> fascia = Plate(layers.TopBar, "ShopFascia", Placement::Band(Anchor::Top, TopMargin), "ui/wood");
    fascia->SetAsFirstSibling();
    // The shop opens from the top bar, and its list is the most that any popup rasterises.
    root->Add<ShowHide>({.Elements = {{page, Motion::Fade()}, {fascia, Motion::Fade()}}})->WarmAhead();

    // Sections appear in the order in which they are built here. The table in ShopPopup goes by
    // key, so its order is free.
    Node& list = view->Content();
    const auto diamonds = BuildDiamonds(list);
    // Coins come right after diamonds, in sight when the coins' "+" opens the shop.
    const auto specials = BuildItemSection<SpecialShopManagerItem>(list, "SpecialShopManagerItem", "Specials",
                                                                   Tone::Orange, BuildBoosterShopItem);
    const auto flashSales = BuildFlashSales(list);
    const auto dailySpecials = BuildItemSection<DailySpecialsManager>(list, "DailySpecialsManager", "DailySpecials",
                                                                      Tone::Green, BuildPlayerShopItem);
    const auto boosters =
        BuildItemSection<BoosterShopManager>(list, "BoosterShopManager", "Boosters", Tone::Blue, BuildBoosterShopItem);
    const auto bundles = BuildBundles(list);

    using enum ShopPopup::ShopPopupItem;
    const auto popup = root->Add<ShopPopup>({
        .CloseButton = closeButton,
        .ScrollRect = view,
        .Items = {{Diamonds, diamonds->GetNode()},
                  {FlashSales, flashSales->GetNode()},
                  {DailySpecials, dailySpecials->GetNode()},
                  {Bundles, bundles->GetNode()},
                  {Boosters, boosters->GetNode()},
                  {Specials, specials->GetNode()}},
    });
    // The manager gets five sections; diamonds are left out and are known to the popup alone.
    layers.Managers->AddChild("ShopManager")
        ->Add<ShopManager>({popup, {flashSales, dailySpecials, boosters, specials, bundles}});
    // Static state that outlives this call: the info popups reach the flash sales through it, so
    // it has to follow BuildFlashSales.
    InfoPopupManager::SetFlashSales(flashSales);

    BuildShopCompletedPopup(layers.Popups);
    BuildPurchasePopup(layers.Popups, layers.Managers->AddChild("IAPStoreListenerEx")->Add<IAPStoreListenerEx>());
    return {popup, flashSales, dailySpecials};
}

} // namespace Korvel::Merge
