/*
 * Builds the bar at the bottom of the board screen: an information card in the middle, with the
 * inventory button and the way back in the corners. The card holds a row where the text takes the
 * space that the action buttons leave, and a second panel laid over the same area for the selling
 * and removing mode. The components are given their nodes through wiring structures, and the
 * manager is added last because it needs the finished information bar.
 */
#include "scenes/ui/BoardBarTemplate.h"

#include "board/Board.h"
#include "board/collectables/Collector.h"
#include "scenes/meta/BadgeTemplate.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/Labels.h"
#include "ui/board/InfoBar.h"
#include "ui/board/InfoManager.h"
#include "ui/board/inventory/InventoryButton.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

constexpr float BarHeight = 146;
constexpr float CornerButtonWidth = 140;
constexpr float Gap = 14;
constexpr Placement ActionSize = Sized(160, 88);
// Higher than a plain action button, since the caption and the amount share the face.
constexpr Placement CaptionedSize = Sized(172, 106);
constexpr Placement SquareSize = Sized(84, 88);
/// The top of a captioned button, which holds its word above the amount.
constexpr float CaptionHeight = 36;

/// A word along the top of a button whose face shows an amount under it, moved down to make room. Over the button's
/// edge it would reach past the bar's.
Ref<Text> AddCaption(Node& face, Node& amount, std::string name = "Caption") {
    // On a button 106 high, 36 above and 16 below leave 54 for the amount. This replaces the
    // placement that the button's builder gave it.
    amount.SetPlacement(Placement::Fill({14, CaptionHeight, 14, 16}));
    return Label(face, std::move(name), Placement::Band(Anchor::Top, CaptionHeight, -4, 6), {}, OneLine(Outlined(25)));
}

template <class T>
Ref<T> SaleButton(Node& row, std::string name, std::string captionKey, Tone tone) {
    // Made without words: its label becomes the amount, which the component sets, and the
    // localized word goes into the caption.
    const ButtonParts parts = TextButton(row, std::move(name), CaptionedSize, {}, tone);
    Localize(AddCaption(parts.Face, parts.Label->GetNode()), std::move(captionKey));
    return Clickable<T>(parts, parts.Label);
}

// Returns the button and hands the caption back through the parameter, because the bar's wiring
// needs both.
Ref<TextImageConsumerButton> SkipButton(Node& row, Ref<Text>& caption) {
    const auto button = PriceButton(row, "SkipButton", CaptionedSize);
    // Relies on how a price button is put together: the face is the root's first child, and the
    // amount is the face's first child. Another child put before either would be moved in its
    // place.
    Node& face = *button->GetNode().Child(0);
    caption = AddCaption(face, *face.Child(0), "SkipButtonText");
    return button;
}

Ref<UIButton> BuildRemoveButton(Node& row) {
    const ButtonParts parts = PictureButton(row, "RemoveButton", SquareSize, ButtonSprite(Tone::Cream));
    Icon(parts.Face, "Icon", Placement::Centered({54, 54}, {0, 5}), "🗑️");
    return Clickable(parts);
}

Ref<SellingAndRemovingModeInfoBar> BuildSoldPanel(Node& card) {
    // Lies on the card and not in the row, so it takes no space from the buttons. The right inset
    // of 200 clears one button at the row's end: 172 for a captioned one and 18 for the row's
    // inset make 190.
    Node& panel = card.AddChild("SellingAndRemovingMode", Placement::Fill({26, 12, 200, 16}));
    const auto icon = Icon(panel, "Icon", Placement::Docked(Anchor::Left, {}, {100, 100}));
    const auto text = Label(panel, "Text", Placement::Fill({120, 0, 0, 0}), {}, Body(40, Ink, TextAlign::Left));
    return panel.Add<SellingAndRemovingModeInfoBar>(icon, text);
}

Ref<InfoBar> BuildInfoBar(Node& strip) {
    // Insets of 154 on both sides, a corner button of 140 and a gap of 14, keep the card clear of
    // the corners.
    Node& card = Card(strip, "InfoBar", Placement::Fill({CornerButtonWidth + Gap, 0, CornerButtonWidth + Gap, 0}));
    Node& row = Row(card, "Container", Placement::Fill({26, 12, 18, 12}), 10, Anchor::Right);

    TextStyle style = Body(31, Ink, TextAlign::Left);
    style.Bold = false;
    style.LineSpacing = 0.92f;
    // The width of 0 is only a base. As the flexible child it takes what the buttons beside it
    // leave, so the text gets narrower as more of them show.
    Node& normalMode = row.AddChild("NormalMode", Sized(0, BarHeight - 28));
    normalMode.Add<LayoutChild>({.Flexible = 1});

    // The initializers run in the order written, which sets the order of the buttons in the row.
    // The sold panel is built among them but hangs on the card, so it does not affect that order.
    InfoBar::Wiring wiring{
        .InfoText = Label(normalMode, "InfoText", Placement::Fill({0, 0, 0, 4}), {}, style),
        .NormalMode = normalMode,
        .SellingAndRemovingMode = BuildSoldPanel(card),
        .SellButton = SaleButton<SellingInfoBarButton>(row, "SellButton", "InfoBar/Sell", Tone::Orange),
        .RemoveButton = BuildRemoveButton(row),
        .UndoSellingButton = SaleButton<UndoSellingInfoBarButton>(row, "UndoSellingButton", "InfoBar/Undo", Tone::Blue),
        .UndoRemoveButton = ActionButton(row, "UndoRemoveButton", ActionSize, "InfoBar/Undo", Tone::Blue),
        .RewardedButton = PriceIconButton(row, "RewardedButton", SquareSize),
        .LockedButton = ActionButton(row, "LockedButton", ActionSize, "InfoBar/Unlock"),
    };
    // Set after the wiring exists, since the call also writes into its SkipButtonText.
    wiring.SkipButton = SkipButton(row, wiring.SkipButtonText);
    // Added last, so it stands at the right end of the row, after the action buttons.
    wiring.InfoButton = Clickable(RoundButton(row, "InfoButton", Sized(80, 84), "ui/info", Tone::Blue));
    return card.Add<InfoBar>(std::move(wiring));
}

Placement Corner(Vector2 side) {
    // Moves the centre inwards by half a button, so the outer edge meets the strip's: side.X of 0
    // gives +70, and 1 gives -70.
    return Placement::At(side, {CornerButtonWidth * (0.5f - side.X), 0}, {CornerButtonWidth, BarHeight});
}

Ref<InventoryButton> BuildInventoryButton(Node& strip, Board& board) {
    const ButtonParts parts = PictureButton(strip, "InventoryButton", Corner(Anchor::Left), "ui/card");
    // Both icons share this placement, so that a change from one to the other does not shift the
    // picture.
    const Placement icon = Placement::Centered({96, 96}, {0, 3});
    const InventoryButton::Wiring wiring{.Board = board,
                                         .IconOpen = Icon(parts.Face, "IconOpen", icon, "inventory/open")->GetNode(),
                                         .IconClose = Icon(parts.Face, "IconClose", icon, "🧰")->GetNode()};
    const auto button = Clickable<InventoryButton>(parts, wiring);
    Shakeable(parts.Root);
    // Sits on the button's root, next to the shake, and not on the face that the squash scales.
    parts.Root->Add<InventoryCollector>();
    return button;
}

} // namespace

BoardBarParts BuildBoardBar(Node& screen, Board& board) {
    Node& strip = screen.AddChild("BoardBar", Placement::Band(Anchor::Bottom, BarHeight, 20, 26));
    // The braces build the parts from left to right, and the values must follow the order of the
    // fields in BoardBarParts.
    const BoardBarParts parts{BuildInfoBar(strip), BuildInventoryButton(strip, board),
                              Clickable(IconButton(strip, "BackButton", Corner(Anchor::Right), "🏡"))};
    AddBadge<BoardBackButtonBadge>(parts.BackButton->GetNode());
    strip.Add<InfoManager>(parts.InfoBar, board);
    return parts;
}

} // namespace Korvel::Merge
