/*
 * Builds the bar at the top of the screen: a level ring and three pills for energy, money and
 * diamonds. Pill and LevelRing lay out the pictures, and the collectors that run the counters are
 * added to the root node of each. Everything visible hangs under the inner "Bar" node, which is
 * what slides away, while the outer node carries the transition and the TopBar component that ties
 * the parts together.
 */
#include "scenes/ui/TopBarTemplate.h"

#include "board/collectables/EnergyCollector.h"
#include "board/collectables/XPCollector.h"
#include "engine/animation/ShowHide.h"
#include "engine/ui/Slider.h"
#include "framework/transitions/TransitionComponent.h"
#include "scenes/meta/BadgeTemplate.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"
#include "widgets/buttons/ShopButton.h"
#include "widgets/counters/AnimatedValue.h"
#include "widgets/counters/CounterText.h"
#include "widgets/progress/Progress.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

/// The line on which the ring and the pills are centred.
constexpr float Line = -92;

// A pill that is laid out but not yet clickable. The caller picks the collector and the class of
// the button, which differ from pill to pill.
struct PillParts {
    /// The whole pill takes the tap, which is kinder to a thumb than the plus alone.
    ButtonParts Button;
    // Only the money pill passes it on, to its ShopButton.
    Ref<Image> Plus;
    Ref<Node> Root;
    Collector::Wiring Wiring;
};

// The icon sits on a pivot of its own, so that a shake moves the icon and not the pill or the
// number.
PillParts Pill(Node& bar, std::string name, float x, Sprite icon, std::string buttonName = "Button") {
    const auto root = bar.AddChild(std::move(name), Placement::At(Anchor::Top, {x, Line}, {284, 104}));
    const ButtonParts button = PictureButton(root, std::move(buttonName), Placement::Fill());
    Plate(button.Face, "Pill", Placement::Centered({250, 88}, {13, -4}), "ui/pill");
    const auto pivot = button.Face->AddChild("Pivot", Placement::At(Anchor::Left, {42, 0}, {92, 92}));
    Icon(pivot, "Icon", Placement::Fill(), std::move(icon));
    Shakeable(pivot);
    const auto counter = Counter(button.Face, "Counter", Placement::Centered({126, 64}, {11, 0}), OneLine(Body(44)));
    // Gives the counter something to show before its collector first sets it.
    counter->SetText("0");
    const auto plus = Icon(button.Face, "Plus", Placement::At(Anchor::Right, {-32, -1}, {60, 63}), "ui/round-green");
    Icon(plus->GetNode(), "Mark", Placement::Centered({34, 34}, {0, 3}), "ui/plus");
    return {button, plus, root, {counter, pivot}};
}

// The pivot holds ring, level and avatar, which therefore shake together. The badge hangs on the
// face instead and stays still, though it follows the press animation as the face does.
Ref<XPCollector> LevelRing(Node& bar) {
    const auto root = bar.AddChild("XPCollector", Placement::At(Anchor::Top, {-446, Line}, {132, 132}));
    const ButtonParts button = PictureButton(root, "Button", Placement::Fill());
    const auto pivot = button.Face->AddChild("Pivot", Placement::Fill());
    const auto disc = pivot->AddChild("Ring", Placement::Fill());
    Icon(disc, "Disc", Placement::Centered({132, 138}, {0, -3}), "ui/disc");
    Plate(disc, "Track", Sized(112, 112), "ui/ring", Color::Hex(0xe9dcf7));
    // The same sprite and size as the track, so the purple part covers the pale ring exactly as it
    // grows. Plate returns a node, hence the lookup of its image.
    const auto fill = Plate(disc, "Fill", Sized(112, 112), "ui/ring", Purple)->Get<Image>();
    fill->SetFillDirection(FillDirection::Clockwise);
    const auto level = Label(disc, "Level", Sized(72, 64), {}, OneLine(Body(54)));
    const auto avatar = Icon(disc, "Avatar", Placement::Centered({64, 64}, {44, -50}));
    Shakeable(pivot);
    AddBadge<ProfileBadge>(button.Face);

    // This node only carries the slider that drives the fill. It takes no pointer, so a touch on
    // the ring goes to the button and cannot drag the progress.
    const auto progress = disc->AddChild("Progress");
    const auto slider = progress->Add<Slider>({.Fill = fill});
    progress->SetReceivesPointer(false);
    // The fields are evaluated before the collector is added, so the progress, the animated value
    // and the button exist by then.
    return root->Add<XPCollector>({.Pivot = pivot,
                                   .Level = level,
                                   .Avatar = avatar,
                                   .Progress = progress->Add<SliderProgress>(slider),
                                   .AnimatedValue = root->Add<AnimatedValue>(),
                                   .Button = Clickable(button)});
}

} // namespace

Ref<TopBar> BuildTopBar(Node& parent) {
    const auto root = parent.AddChild("TopBar", Placement::Band(Anchor::Top, TopBarHeight));
    // Separate from the root so that it can slide by 190 + 20 = 210, its whole height and a little
    // more, while the root stays in place.
    const auto bar = root->AddChild("Bar", Placement::Fill());

    // Positions are centres, measured from the middle of the bar. The ring covers -512 to -380,
    // energy -358 to -74, money -62 to 222 and diamonds 234 to 518, so pills 284 wide are 12
    // apart. Widening one means moving its neighbours.
    const auto xp = LevelRing(bar);
    const PillParts energy = Pill(bar, "EnergyCollector", -216, "⚡");
    // A child of the pill's root and not of its face, so it keeps its scale when the pill is
    // pressed.
    const auto timer =
        Label(energy.Root, "TimerText", Placement::Centered({220, 40}, {12, -64}), {}, OneLine(Outlined(32)));
    const PillParts money = Pill(bar, "MoneyCollector", 80, "🪙", "ShopButton");
    const PillParts diamond = Pill(bar, "DiamondCollector", 376, "💎");

    // It stays active while it is away, so that the energy recharges and the counters catch up.
    const auto slide = root->Add<ShowHide>({.Elements = {{bar, Motion::Slide({0, TopBarHeight + 20})}},
                                            .StartsVisible = true,
                                            .DeactivatesWhenHidden = false});
    // Energy and diamonds give their button to the collector. Money does not: its tap belongs to
    // the ShopButton, which goes to the TopBar itself.
    return root->Add<TopBar>({
        .Transition = root->Add<TransitionComponent>(slide),
        .Money = money.Root->Add<MoneyCollector>(money.Wiring),
        .Energy = energy.Root->Add<EnergyCollector>(energy.Wiring, Clickable(energy.Button), timer),
        .Diamond = diamond.Root->Add<DiamondCollector>(diamond.Wiring, Clickable(diamond.Button)),
        .XP = xp,
        .ShopButton = Clickable<ShopButton>(money.Button, money.Plus),
    });
}

} // namespace Korvel::Merge
