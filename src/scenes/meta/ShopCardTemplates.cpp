/*
 * Builds the shop's cards as node trees and attaches to each card the component that drives it,
 * handing over the labels, icons and buttons just made. Texts such as titles and amounts start
 * empty here. The four item builders share one form, a parent node in and a component out, so a
 * shop section can take one as its card template. The private helpers hold the parts that several
 * cards have in common.
 */
#include "scenes/meta/ShopCardTemplates.h"

#include "meta/shop/PurchasePopup.h"
#include "scenes/theme/Theme.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Labels.h"
#include "widgets/buttons/ConsumerButtons.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// The button's strip, 26 units above the card's bottom edge. A card with a sold-out mark passes
// the same height and margin for the mark and the button, so that one covers the other; change
// both calls together.
constexpr Placement Footer(float height, float margin) {
    return Placement::Band(Anchor::Bottom, height, 26, margin);
}

Ref<UIButton> InfoButton(Node& parent, const Placement& placement) {
    return Clickable(RoundButton(parent, "InfoButton", placement, "ui/info", Tone::Blue));
}

Ref<Node> SoldOutMark(Node& card, const Placement& placement) {
    const Ref<Node> mark = Plate(card, "OutOfStock", placement, "ui/inset");
    LocalizedLabel(mark, "Label", Placement::Fill(Insets::All(14)), "Popup/Shop/SoldOut", OneLine(Body(42, SoftInk)));
    return mark;
}

// The table maps a badge's name to a plate sprite. The label's style is set once for the red tone
// and does not follow the sprite.
AdvantageBadge Badge(Node& card, const Placement& placement) {
    const Ref<Node> plate = Plate(card, "Badge", placement, "ui/button-red");
    return {plate->Get<Image>(),
            Label(plate, "Label", Placement::Fill({14, 2, 14, 10}), {}, OneLine(OnTone(Tone::Red, 30))),
            {{"Popular", "ui/button-red"}, {"BestValue", "ui/button-purple"}}};
}

// Kind must accept this list of parts and convert to BaseShopItem. The heights fill the card
// exactly: the window reaches 22 + 220 = 242 from the top, LeftText reaches 132 + 46 = 178 from
// the bottom, and 242 + 178 = 420. Making either one taller makes them overlap.
template <class Kind>
Ref<BaseShopItem> BuildShopItem(Node& parent, const char* name) {
    const Ref<Node> card = Card(parent, name, Placement::Centered(ShopItemSize));
    const Ref<Node> window = Inset(card, "Window", Placement::Band(Anchor::Top, 220, -22, 22));
    Plate(window, "Glow", Placement::Centered({216, 216}), "ui/glow");
    return card->Add<Kind>({
        .Button = PriceButton(card, "Button", Footer(104, 22)),
        .InfoButton = InfoButton(card, Placement::At(Anchor::TopRight, {-46, -48}, {64, 68})),
        .LeftText = Label(card, "LeftText", Placement::Band(Anchor::Bottom, 46, 132, 22), {}, OneLine(Body(32, SoftInk))),
        .OutOfStock = SoldOutMark(card, Footer(104, 22)),
        .Icon = Icon(window, "Icon", Placement::Centered({164, 164})),
        .Amount = Label(window, "Amount", Placement::Docked(Anchor::BottomRight, {-16, 4}, {160, 60}), {},
                        OneLine(Outlined(46, Ink, TextAlign::Right))),
    });
}

// The icon is centred 46 from the left and is 66 wide, so it ends at 79, just before the count's
// inset of 84.
Ref<BundleShopSingleItem> BuildBundleShopSingleItem(Node& parent) {
    const Ref<Node> root = Inset(parent, "BundleShopSingleItem", Sized(210, 76));
    return root->Add<BundleShopSingleItem>({
        .InfoButton = InfoButton(root, Placement::At(Anchor::Right, {6, 0}, {56, 60})),
        .Icon = Icon(root, "Icon", Placement::At(Anchor::Left, {46, 0}, {66, 66})),
        .Count = Label(root, "Count", Placement::Fill({84, 0, 18, 0}), {}, OneLine(Body(40))),
    });
}

// Two single items fit in a row: 2 * 210 + 10 = 430 of 440. The row gets the item's builder, not
// finished items.
Ref<BundleShopItemLayout> BuildBundleShopItemLayout(Node& parent) {
    return Row(parent, "BundleShopItemLayout", Sized(440, 76), 10)->Add<BundleShopItemLayout>(BuildBundleShopSingleItem);
}

} // namespace

Ref<BaseShopItem> BuildPlayerShopItem(Node& parent) {
    return BuildShopItem<PlayerShopItem>(parent, "PlayerShopItem");
}

Ref<BaseShopItem> BuildBoosterShopItem(Node& parent) {
    return BuildShopItem<BoosterShopItem>(parent, "BoosterShopItem");
}

Ref<DiamondShopItem> BuildDiamondShopItem(Node& parent) {
    const Ref<Node> card = Card(parent, "DiamondShopItem", Placement::Centered(DiamondShopItemSize));
    Plate(card, "Glow", Placement::At(Anchor::Top, {0, -112}, {220, 220}), "ui/glow", Color::Hex(0x9fdcff));
    return card->Add<DiamondShopItem>({
        .AmountText = Label(card, "AmountText", Placement::Band(Anchor::Bottom, 56, 116, 16), {}, OneLine(Body(48))),
        .Icon = Icon(card, "Icon", Placement::At(Anchor::Top, {0, -108}, {160, 160})),
        .Badge = Badge(card, Placement::At(Anchor::Top, {0, -4}, {190, 56})),
        .Button = BuildPurchaseButton(card, Footer(90, 18)),
    });
}

// Content has room for three layout rows, 3 * 76 + 2 * 10 = 248 of 250. It ends 476 from the top,
// and LeftText begins at 660 - 178 = 482.
Ref<BundlesShopItem> BuildBundlesShopItem(Node& parent) {
    const Ref<Node> card = Card(parent, "BundlesShopItem", Placement::Centered(BundlesShopItemSize));
    // Despite its name, this plate sits at the top of the card. Its image is handed over below
    // with a table of sprites by colour name.
    const Ref<Node> banner = Plate(card, "BottomImage", Placement::Band(Anchor::Top, 196, -18, 18), "ui/button-green");
    Plate(banner, "Glow", Placement::At(Anchor::Left, {100, 6}, {190, 190}), "ui/glow");
    return card->Add<BundlesShopItem>({
        .Title = Label(banner, "Title", Placement::Fill({184, 24, 20, 32}), {}, Outlined(46)),
        .Content = Column(card, "Content", Placement::Band(Anchor::Top, 250, -226, 22), 10, Anchor::Center),
        .BundleLayoutItem = BuildBundleShopItemLayout,
        .Button = BuildPurchaseButton(card, Footer(104, 70)),
        .OutOfStock = SoldOutMark(card, Footer(104, 70)),
        .LeftText = Label(card, "LeftText", Placement::Band(Anchor::Bottom, 46, 132, 22), {}, OneLine(Body(32, SoftInk))),
        .Badge = Badge(card, Placement::At(Anchor::TopRight, {-120, -12}, {200, 56})),
        .BottomImage = banner->Get<Image>(),
        .BottomSpriteAssets = {{"Green", "ui/button-green"}, {"Blue", "ui/button-blue"}, {"Gold", "ui/button-orange"}},
        .BundleIcon = Icon(banner, "BundleIcon", Placement::At(Anchor::Left, {100, 6}, {136, 136})),
        .BundleIcons = {{"Starter", "🎁"}, {"Breakfast", "🥞"}, {"Energy", "⚡"}, {"Baker", "🥐"}, {"Garden", "🌻"},
                        {"Booster", "🚀"}, {"Builder", "🧰"}, {"Treasure", "👑"}},
    });
}

Ref<PurchaseButton> BuildPurchaseButton(Node& parent, const Placement& placement) {
    return Clickable<PurchaseButton>(TextButton(parent, "BuyButton", placement, {}));
}

Ref<Text> BuildTimeLeft(Node& parent, const Placement& placement) {
    const Ref<Node> pill = Plate(parent, "TimeLeft", placement, "ui/pill-dark");
    // The contents scale with the pill's height, which is read once, so the placement has to give
    // a height by now. At 60 the icon is 39.6 wide and centred at 33, and the text starts at 54
    // with a size of 34.8.
    const float height = pill->Size().Y;
    Icon(pill, "Icon", Placement::At(Anchor::Left, {height * 0.55f, 0}, Vector2{height, height} * 0.66f), "⏳");
    return Label(pill, "Timer", Placement::Fill({height * 0.9f, 0, 14, 0}), {}, OneLine(Body(height * 0.58f, White)));
}

} // namespace Korvel::Merge
