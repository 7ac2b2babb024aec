/*
 * Builds the page that lists the maps, together with the two kinds of card that fill it. The page
 * hands MapsMenu the card builders as functions, so the cards are made when the menu calls them
 * and not here. The card for a coming map is an ordinary card that is changed afterwards, so both
 * kinds share one layout.
 */
#include "scenes/meta/MapsPageTemplate.h"

#include "meta/maps/MapManager.h"
#include "meta/maps/page/MapItem.h"
#include "scenes/ui/PageTemplates.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

Ref<MapItem> BuildCard(Node& list) {
    Node& root = list.AddChild("MapItem", Sized(940, 640));
    Node& card = root.AddChild("Card", Placement::Fill({20, 56, 20, 10}));
    // The card is 900 wide and 574 high, so the window inside its 18 margins measures 864 by 538.
    Node& window = Plate(card, "Window", Placement::Fill(Insets::All(18)), "ui/rounded-small", Sand);
    // The picture covers the window and can stand out of it, so the window has to cut off the
    // rest.
    window.SetClipsChildren(true);
    const auto picture = Icon(window, "Picture", Sized(864, 540));
    Node& shadow = Plate(window, "Shadow", Placement::Fill(), "ui/rounded-small", Color::Hex(0x3a2a20, 0.6f));
    // The border and the header get no sprite here; MapItem receives their images in its wiring.
    Node& border = Plate(card, "Border", Placement::Fill(), {});
    Node& header = Plate(card, "Header", Placement::At(Anchor::Top, {20, -4}, {620, 96}), {});
    const auto number = Icon(header, "Number", Placement::At(Anchor::Left, {-4, 0}, {120, 120}));

    const auto progress = ProgressBar(card, "Progress", Placement::At(Anchor::Bottom, {0, 76}, {560, 64}));
    // The picture's ratio of 1.6 is that of its size, 864 / 540.
    return root.Add<MapItem>({
        .Progress = progress,
        .ViewButton = ActionButton(card, "ViewButton", Placement::At(Anchor::BottomRight, {-170, 96}, {260, 116}), "Maps/View"),
        .OrderText = Label(number->GetNode(), "Order", Sized(84, 72), {}, OneLine(Outlined(52))),
        .Title = Label(header, "Title", Placement::Fill({70, 4, 30, 12}), {}, OneLine(Outlined(48))),
        .ProgressText = Label(progress->GetNode(), "Count", Placement::Fill(), {}, OneLine(Outlined(40))),
        .Tick = Icon(number->GetNode(), "Tick", Sized(60, 60), "ui/check")->GetNode(),
        .Locked = Icon(card, "Locked", Sized(170, 170), "🔒")->GetNode(),
        .Picture = picture,
        .Ratio = picture->GetNode().Add<AspectFitter>(AspectFitter::Mode::CoverParent, 1.6f),
        .Shadow = shadow,
        .Header = header.Get<Image>(),
        .Border = border.Get<Image>(),
        .Number = number,
    });
}

// Finds the parts to change by the node names that BuildCard gives them, so renaming "Title" or
// "Locked" there breaks this card.
Ref<MapItem> BuildComingCard(Node& list) {
    const Ref<MapItem> card = BuildCard(list);
    // Called for its effect on the card, despite the name. The title and the sprite are set after
    // it, so theirs are the values that stay.
    card->IsDisabled();
    Localize(card->GetNode().FindNode("Title")->Get<Text>(), "ComingSoon");
    card->GetNode().FindNode("Locked")->Get<Image>()->SetSprite("🚧");
    return card;
}

} // namespace

Ref<MapsMenu> BuildMapsPage(Node& page, Menu::SwipyMenu& menu, MapManager& maps, Node& mapLayer) {
    return page.Add<MapsMenu>({
        .Group = page,
        .MapManager = maps,
        .Swipy = menu,
        .Prefab = BuildCard,
        .ComingPrefab = BuildComingCard,
        .List = BuildFrozenList(page, Placement::Fill({0, 200, 0, 150}), 20),
        .MapContainer = mapLayer,
    });
}

} // namespace Korvel::Merge
