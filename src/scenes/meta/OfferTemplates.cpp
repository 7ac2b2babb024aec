/*
 * Sets up the offers: it registers a button template and a popup item template for each, then
 * builds the popup, the button column and the manager that ties them together. One OfferArt
 * describes an offer's look, and its name runs through the template names, the node names and the
 * text keys. The templates are registered first, so that their names are known before the manager
 * exists. Nothing of an offer itself is built here, only the functions that can build it.
 */
#include "scenes/meta/OfferTemplates.h"

#include "data/catalogues/Catalogue.h"
#include "meta/offers/OfferButton.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/OfferPopup.h"
#include "meta/shop/PurchasePopup.h"
#include "scenes/meta/ShopCardTemplates.h"
#include "scenes/theme/Theme.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"
#include "widgets/layout/GridFitters.h"
#include "widgets/popups/RewardsContainer.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// Name is the stem of all the identifiers: "OutOfEnergy" gives the templates
// "OutOfEnergyOfferButton" and "OutOfEnergyOfferItem" and the text keys under
// "Popup/Offer/OutOfEnergy".
struct OfferArt {
    std::string Name;
    Sprite Picture;
    Theme::Tone Tone;
};

// The time pill and the discount badge hang on the button's face, so they move along with it.
Ref<OfferButton> BuildOfferButton(Node& parent, const OfferArt& art) {
    const ButtonParts parts = IconButton(parent, art.Name + "OfferButton", Sized(148, 156), art.Picture);
    const Ref<Node> pill = Plate(parts.Face, "TimeLeft", Placement::At(Anchor::Bottom, {0, -4}, {152, 44}), "ui/pill-dark");
    const Ref<Node> discount = Plate(parts.Face, "Discount", Placement::At(Anchor::TopRight, {-22, -8}, {92, 52}), "ui/badge");
    return Clickable<OfferButton>(parts, OfferButton::Wiring{
        .Timer = Label(pill, "Timer", Placement::Fill({10, 0, 10, 0}), {}, OneLine(Body(28, White))),
        .Discount = discount,
        .DiscountText = Label(discount, "DiscountText", Placement::Fill({8, 0, 8, 2}), {}, OneLine(Body(30, White))),
    });
}

// Kind is the component that runs the panel. It must accept the same wiring as OfferPopupItem,
// because this one layout serves all kinds.
template <class Kind>
Ref<Kind> BuildOfferItem(Node& parent, const OfferArt& art) {
    // The panel is 860 wide, which leaves 50 free on either side. The grid and its scaler both
    // count on this width, so they have to share it.
    constexpr float Inside = 760;
    const std::string key = "Popup/Offer/" + art.Name;
    const Ref<Node> panel = Panel(parent, art.Name + "OfferItem", Placement::Centered({860, 1130}));

    const Ref<Node> stage = Plate(panel, "Stage", Placement::Band(Anchor::Top, 400, -100, 50), ButtonSprite(art.Tone));
    Rays(stage, "Rays", Placement::Centered({390, 390}, {0, 6}), White);
    Icon(stage, "Picture", Placement::Centered({290, 290}, {0, 6}), art.Picture);
    const Ref<Node> discount = Plate(stage, "Discount", Placement::At(Anchor::TopLeft, {155, -70}, {320, 100}), "ui/button-red");
    // The discount's label is a child of this plate and so tilts with it.
    discount->SetRotation(10);

    Localize(Ribbon(panel, "Ribbon", Placement::At(Anchor::Top, {}, {620, 136}), {}), key + "/Title");
    LocalizedLabel(panel, "Description", Placement::Band(Anchor::Top, 110, -516, 60), key + "/Description");

    const auto rewards = BuildRewardsGrid(panel, "RewardsContainer", Inside, 170);
    Node& grid = rewards->GetNode();
    grid.SetAnchoredPosition({0, -166});

    // The scaler's cells match the 170 given to BuildRewardsGrid. Four of them with gaps of 24
    // take 4 * 170 + 3 * 24 = 752 and fit into 760, while a fifth would need 946.
    return panel->Add<Kind>({
        .CloseButton = CloseButton(panel, Placement::At(Anchor::TopRight, {-30, -22}, {100, 106})),
        .BuyButton = BuildPurchaseButton(panel, Placement::Docked(Anchor::Bottom, {0, 60}, {420, 136})),
        .Discount = discount,
        .DiscountText = Label(discount, "DiscountText", Placement::Fill({16, 4, 16, 14}), {}, OneLine(OnTone(Tone::Red, 52))),
        .TimerText = BuildTimeLeft(panel, Placement::Docked(Anchor::Bottom, {0, 220}, {260, 60})),
        .RewardsContainer = rewards,
        .Scaler = grid.Add<GridLayoutCellScaler>(
            {.LayoutGroup = grid.Get<GridLayout>(), .Size = {170, 170}, .Spacing = {24, 24}, .ReferenceWidth = Inside}),
    });
}

template <class Kind>
void Register(const OfferArt& art) {
    // The art is captured by value, because the caller's object is a temporary that is gone by the
    // time a template is built.
    Templates::Register(art.Name + "OfferButton", [art](Node& parent) { return BuildOfferButton(parent, art); });
    Templates::Register(art.Name + "OfferItem", [art](Node& parent) { return BuildOfferItem<Kind>(parent, art); });
}

} // namespace

Ref<OfferManager> BuildOffers(const GameLayers& layers, Node& homeScreen, Ref<LevelManager> levelManager) {
    // The names must agree with those under which the templates and texts are looked up. This
    // offer differs from the others in its component too, not only in its art.
    Register<SootwickOfferPopupItem>({"LoggedIn", "shop/offer-daily", Tone::Purple});
    Register<OfferPopupItem>({"OutOfEnergy", "shop/offer-energy", Tone::Blue});
    Register<OfferPopupItem>({"OutOfDiamond", "shop/diamonds-6", Tone::Green});

    const PopupParts popup = BarePopup(layers.Popups, "OfferPopup");
    // The manager's node lives in the managers' layer, while the column for its buttons hangs on
    // the home screen and starts empty.
    return layers.Managers->AddChild("OfferManager")->Add<OfferManager>({
        .ButtonsParent = Column(homeScreen, "OfferButtons", Placement::Docked(Anchor::TopLeft, {24, -420}, {160, 600}), 44),
        .Datas = Catalogue::Load<OfferVisualDatas>("OfferVisualDatas"),
        .LevelManager = levelManager,
        .Popup = popup.Add<OfferPopup>(popup.Body),
    });
}

} // namespace Korvel::Merge
