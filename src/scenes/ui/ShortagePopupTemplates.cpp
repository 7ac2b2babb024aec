/*
 * Builds the energy and diamond popups and then the ShortagePopups component on a node beside
 * them. Both popups open with an emblem on rays and show amounts through the same icon and text
 * row. The texts for amounts are created empty, and their references go to the popup's behaviour,
 * which is added once the body is laid out.
 */
#include "scenes/ui/ShortagePopupTemplates.h"

#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/PopupFrame.h"
#include "ui/popups/DiamondPopup.h"
#include "ui/popups/EnergyPopup.h"
#include "ui/popups/ShortagePopups.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// The rays, 330 high in a header of 220, reach 55 beyond it above and below. The node returned is
// the picture's, not the header's, so a caller that moves or hides it leaves the rays alone.
Ref<Node> Emblem(const PopupParts& popup, std::string name, Sprite sprite, Color rays) {
    Node& header = popup.Body->AddChild("Header", Sized(popup.BodyWidth, 220));
    Rays(header, "Rays", Sized(330, 330), rays);
    return Icon(header, std::move(name), Sized(200, 200), std::move(sprite))->GetNode();
}

// The row is called "Amount" in each case; the given name goes to the text inside it.
Ref<Text> IconAndAmount(Node& parent, std::string name, const Placement& placement, Sprite icon) {
    Node& row = Row(parent, "Amount", placement, 8);
    Icon(row, "Icon", Sized(88, 88), std::move(icon));
    return InlineLabel(row, std::move(name), {}, Body(72));
}

// One offer's card, with the parts that the popup fills or listens to. Root stands for the whole
// card.
struct OfferParts {
    Ref<Node> Root;
    Ref<Text> Amount;
    Ref<BaseConsumerButton> Button;
};

// In the height of 310 the amount takes 110 from 26 below the top, and the button 124 from 24
// above the bottom, which leaves 26 between them.
OfferParts BuildOffer(Node& row, std::string name, std::string amountName, std::string buttonName) {
    Node& card = Inset(row, std::move(name), Sized(360, 310));
    return {card, IconAndAmount(card, std::move(amountName), Placement::Band(Anchor::Top, 110, -26), "⚡"),
            PriceButton(card, std::move(buttonName), Placement::Docked(Anchor::Bottom, {0, 24}, {312, 124}))};
}

void BuildEnergyPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "EnergyPopup", "Popup/Energy/Title");
    const auto emblem = Emblem(popup, "EnergyImage", "⚡", Gold);

    Node& rate = Row(popup.Body, "Rate", Sized(popup.BodyWidth, 56), 12);
    Localize(InlineLabel(rate, "Label", {}, Body(38, SoftInk), 540), "Popup/Energy/Description");
    // A number and its unit read as one word: a language that parts them writes the space into the unit.
    Node& period = FitWidth(*Row(rate, "Period", Sized(0, 56), 0));
    // Empty until the popup writes the number; the unit beside it is localized on its own.
    const auto minutes = InlineLabel(period, "CooldownCountText", {}, Body(42));
    Localize(InlineLabel(period, "Unit", {}, Body(42), 320), "Popup/Energy/Minutes");

    Node& offers = Row(popup.Body, "Offers", Sized(popup.BodyWidth, 310), 28);
    // The names cross over: "RewardButton" belongs to the video card, while "RewardCountText" is
    // the amount on the refill card. Wire them by card and not by the likeness of their names.
    const OfferParts video = BuildOffer(offers, "VideoOffer", "VideoCountText", "RewardButton");
    const OfferParts refill = BuildOffer(offers, "RefillOffer", "RewardCountText", "BuyButton");
    // Only the video offer hands over its card, so the popup can act on that offer as a whole; of
    // the refill it gets the button and the amount.
    popup.Add<EnergyPopup>({.CloseButton = popup.CloseButton,
                            .BuyButton = refill.Button,
                            .VideoOffer = video.Root,
                            .RewardButton = video.Button,
                            .VideoCountText = video.Amount,
                            .EnergyImage = emblem,
                            .RewardCountText = refill.Amount,
                            .CooldownCountText = minutes})
        ->WarmAhead();
}

void BuildDiamondPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "DiamondPopup", "Popup/Diamond/Title");
    // The emblem's node is not kept, as the behaviour below takes no reference to it.
    Emblem(popup, "DiamondImage", "💎", Blue);
    // The height is fully used: 18 above the label, 56 for it, 8 between, 110 for the amount and
    // 18 below make 210. A taller label would run into the amount.
    Node& need = Inset(popup.Body, "Need", Sized(popup.BodyWidth, 210));
    LocalizedLabel(need, "Label", Placement::Band(Anchor::Top, 56, -18, 24), "Popup/Diamond/Description",
                   Body(40, SoftInk));
    const auto missing = IconAndAmount(need, "DiamondText", Placement::Band(Anchor::Bottom, 110, 18), "💎");
    // The open button is created within this list and so comes after the box in the body.
    popup.Add<DiamondPopup>({.CloseButton = popup.CloseButton,
                             .OpenButton = ActionButton(popup.Body, "OpenButton", WideButton, "Popup/Diamond/Button"),
                             .DiamondText = missing});
}

} // namespace

void BuildShortagePopups(Node& parent) {
    BuildEnergyPopup(parent);
    BuildDiamondPopup(parent);
    // Comes last, so both popups already stand under the parent when this component is added.
    parent.AddChild("ShortagePopups")->Add<ShortagePopups>();
}

} // namespace Korvel::Merge
