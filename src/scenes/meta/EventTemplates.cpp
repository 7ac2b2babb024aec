/*
 * Registers the templates of the events under names made of the event's name and a part, and
 * builds the EventManager with the popup and button column it needs. The looks listed in
 * RegisterEventTemplates drive the shared builders, so a further event of the same kind takes one
 * more row there. The customers of both kinds hand the same base wiring to their component, in the
 * same order. The VIP event has its own page and customer and no help panel.
 */
#include "scenes/meta/EventTemplates.h"

#include "engine/animation/ShowHide.h"
#include "meta/events/EventButton.h"
#include "meta/events/EventCustomers.h"
#include "meta/events/popups/EventPopup.h"
#include "scenes/board/CustomerTemplates.h"
#include "scenes/meta/EventLook.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/PopupFrame.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

// Returns the text and not the pill, since the text is what the event components are wired with.
Ref<Text> TimerPill(Node& parent, const Placement& placement) {
    const auto pill = Plate(parent, "Timer", placement, "ui/pill-dark");
    return Label(pill, "TimerText", Placement::Fill({10, 2, 10, 2}), {}, OneLine(Body(28, White)));
}

Ref<Component> BuildEventButton(Node& parent, const EventLook& look) {
    const ButtonParts button = PictureButton(parent, look.Name + "Button", Sized(150, 176));
    const Placement medal = Placement::Docked(Anchor::Top, {}, {146, 146});
    Icon(button.Face, "Rosette", medal, "events/rosette");
    // The center is 73 below the top, half of the rosette's 146, so the disc sits in the middle of
    // it. The three sizes and offsets have to change together.
    Plate(button.Face, "Disc", Placement::At(Anchor::Top, {0, -73}, {108, 108}), "ui/circle", look.Tint);
    Icon(button.Face, "Icon", Placement::At(Anchor::Top, {0, -72}, {86, 86}), look.Icon);
    return Clickable<EventButton>(button, TimerPill(button.Face, Placement::Docked(Anchor::Bottom, {}, {146, 46})));
}

Ref<UIButton> InfoButton(Node& visual) {
    const Placement place = Placement::At(Anchor::BottomLeft, {38, 166}, {60, 63});
    return Clickable(RoundButton(visual, "InfoButton", place, "ui/info", Tone::Blue));
}

// Builds the customer from back to front: glow, host, then the plate with icon, score and claim
// button. Everything visible hangs below Visual, which the wiring passes on as one node.
Ref<Component> BuildEventCustomer(Node& parent, const EventLook& look) {
    const auto root = parent.AddChild("EventCustomer", Placement::Centered(CustomerSize));
    const auto visual = root->AddChild("Visual", Placement::Fill());
    Plate(visual, "Glow", Placement::Docked(Anchor::Bottom, {-20, PortraitBottom - 26}, {300, 300}), "ui/glow", Gold);
    const auto host = BuildCharacter(visual, "Character", Placement::Docked(Anchor::Bottom, {-20, PortraitBottom}, PortraitSize), look.Host);

    const auto plate = Plate(visual, "Plate", Placement::Band(Anchor::Bottom, 142, 2, 8), "ui/card-gold");
    // The icon sits in a node of its own, so shaking the pivot moves the icon without disturbing
    // the plate or the score.
    const auto pivot = plate->AddChild("Pivot", Placement::At(Anchor::Left, {60, 5}, {88, 88}));
    const auto icon = Icon(pivot, "Icon", Placement::Fill(), look.Icon);
    Shakeable(pivot);
    const auto score = Label(plate, "ScoreText", Placement::Fill({108, 20, 16, 30}), {}, OneLine(Body(42)));
    const auto slot = plate->AddChild("Bubble", Placement::At(Anchor::Right, {-92, 5}, {160, 96}));
    const auto done = ActionButton(slot, "ClaimButton", Placement::Fill(), "Claim");
    // The slot carries the ShowHide while the button inside it is what pops, so the slot can stay
    // active when the button is hidden.
    const auto bubble = slot->Add<ShowHide>({.Elements = {{done->GetNode(), Motion::Pop()}}, .DeactivatesWhenHidden = false});

    const auto timer = TimerPill(visual, Placement::At(Anchor::BottomRight, {-74, 166}, {132, 44}));
    const BaseEventCustomer::Wiring wiring{bubble, pivot, visual, done, InfoButton(visual), timer};
    return root->Add<EventCustomer>(wiring, icon, score, host);
}

// Starts from an ordinary customer and adds the glow, crown, timer and info button. It returns the
// ordinary customer component, not the VIPEventCustomer, which has to be fetched from the same
// root.
Ref<Component> BuildVIPCustomer(Node& parent) {
    const CustomerParts parts = BuildCustomer(parent, "VIPCustomer", true);
    Node& visual = parts.Visual;
    const auto glow = Plate(visual, "Glow", Placement::Docked(Anchor::Bottom, {-34, PortraitBottom - 26}, {300, 300}),
                            "ui/glow", Gold);
    // The visual is already filled when the glow is added, so it must be moved to the back or it
    // would cover the customer. BuildEventCustomer avoids this by adding its glow first.
    glow->SetAsFirstSibling();
    Icon(visual, "Crown", Placement::At(Anchor::BottomLeft, {40, 236}, {64, 64}), "👑")->GetNode().SetRotation(14);
    const auto timer = TimerPill(visual, Placement::At(Anchor::Bottom, {86, 274}, {128, 44}));
    // There is no separate pivot for an icon here, so the visual itself stands in both places.
    const BaseEventCustomer::Wiring wiring{parts.Group, visual, visual, parts.DoneButton, InfoButton(visual), timer};
    parts.Root->Add<VIPEventCustomer>(wiring, parts.Customer);
    return parts.Customer;
}

// With the look "CoinRush" and the part "Help" the template is called "CoinRushHelp". The lambda
// copies the look, which it must, because the looks are locals of RegisterEventTemplates and are
// gone by the time a template is built.
void Register(const EventLook& look, const char* part, Ref<Component> (*build)(Node&, const EventLook&)) {
    Templates::Register(look.Name + part, [look, build](Node& parent) { return build(parent, look); });
}

} // namespace

void RegisterEventTemplates() {
    // The values follow the fields of EventLook: name, host, icon, tint, and the picture for the
    // first help line.
    const EventLook amounts[]{
        {"CrackerHunt", "Sootwick", "items/SootwickCrackers-0", Color::Hex(0x8fd8e8), "🛎️"},
        {"CoinRush", "Nirelle", "🪙", Color::Hex(0xa5e08a), "🪙"},
        {"MergeMarathon", "Tavrin", "🏅", Color::Hex(0xffb48a), "🧩"},
        {"GemSpree", "Isaura", "💎", Color::Hex(0xf7a8d0), "🛍️"},
    };
    for (const EventLook& look : amounts) {
        Register(look, "PopupItem", BuildBoardEventPopupItem);
        Register(look, "Help", BuildEventHelp);
        Register(look, "Button", BuildEventButton);
        Register(look, "Customer", BuildEventCustomer);
    }

    // Host and Task stay empty, which works because the builders registered for this look do not
    // read them. BuildEventHelp and BuildEventCustomer do, so they would need those fields filled
    // first.
    const EventLook visit{.Name = "VipVisit", .Icon = "👑", .Tint = Color::Hex(0xc5a5f2)};
    Register(visit, "PopupItem", BuildVIPEventPopupItem);
    Register(visit, "Button", BuildEventButton);
    // Registered without an event's name in front, because its builder takes no look.
    Templates::Register("VIPCustomer", BuildVIPCustomer);
}

Ref<EventManager> BuildEvents(const GameLayers& layers, Node& home, Ref<CustomerTaskManager> customers, Ref<LevelManager> levels) {
    const PopupParts frame = BarePopup(layers.Popups, "EventPopup");
    frame.Add<EventPopup>(frame.Body);
    // The column starts empty and is given to the manager. Five event buttons of 176 with four
    // gaps of 20 take 960 of its 980 units, so a sixth would not fit.
    const auto buttons = Column(home, "EventButtons", Placement::Docked(Anchor::TopRight, {-24, -240}, {150, 980}), 20);
    return layers.Managers->AddChild("EventManager")->Add<EventManager>({buttons, customers, levels});
}

} // namespace Korvel::Merge
