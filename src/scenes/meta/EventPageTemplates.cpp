/*
 * Builds the pages that the event popup shows for board events and the VIP event, and the help
 * panel of an event. BuildPage makes what the pages share, the page's own builder adds its rows,
 * and Page::Finish closes the body with the start button and returns the wiring for the base
 * class. Texts, colors and pictures come from the EventLook, so one builder serves several events.
 * Finish has to come after the rows, because the body arranges its children in the order they were
 * added.
 */
#include "board/customers/CustomerRewardsManager.h"
#include "engine/animation/ShowHide.h"
#include "meta/events/popups/BoardEventItemInitializers.h"
#include "meta/events/popups/VIPEventPopupItem.h"
#include "scenes/board/CustomerTemplates.h"
#include "scenes/meta/EventLook.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/DialogTemplates.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"
#include "widgets/progress/Progress.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

constexpr float PageWidth = 960;
// Shared by the board event's character and the VIP event's visual. At 396 it is lower than the
// stage of 430, which clips its children, so the top of the host is not cut off.
constexpr Placement HostPlace = Placement::Docked(Anchor::BottomLeft, {24, 0}, {330, 396});

/// The event popup has a dim of its own, which stays while the page and the help change places.
void Undim(Node& root) {
    // Finds the dim by its node name, which the popup frame and the help panel both have to
    // provide. The image alone is disabled; the node stays active.
    root.FindNode("Dim")->Get<Image>()->SetEnabled(false);
}

/// What every page has: a stage with bunting and a speech bubble, and the countdown below it.
struct Page {
    // Carries the parts from BuildPage to the page builders, which read them to place their own
    // content and to wire the component.
    PopupParts Frame;
    Ref<Node> Stage;
    Ref<Text> Speech;
    Ref<Text> Timer;

    /// Ends the page with its start button.
    BaseEventPopupItem::Wiring Finish() const {
        // Adds a node to the body even though the method is const, so call it once per page and
        // after the other rows. The button has no label yet.
        const auto start = ActionButton(Frame.Body, "StartButton", Sized(460, 136), {});
        // The order is that of the base wiring: transition, start button, countdown, close button.
        return {Frame.Root->Get<ShowHide>(), start, Timer, Frame.CloseButton};
    }
};

Page BuildPage(Node& parent, std::string name, const EventLook& look) {
    const PopupParts frame =
        Popup(parent, std::move(name), look.Key("Title"), {.Width = PageWidth, .Spacing = 26, .Padding{40, 92, 40, 52}});
    Undim(frame.Root);

    const auto stage = Plate(frame.Body, "Stage", Sized(frame.BodyWidth, 430), "ui/rounded", look.Tint);
    // The rays are 640 high on a stage of 430, so without clipping they would spill over the rest
    // of the page.
    stage->SetClipsChildren(true);
    Rays(stage, "Rays", Placement::At(Anchor::Left, {190, -20}, {640, 640}), White);
    Plate(stage, "Bunting", Placement::Band(Anchor::Top, 84, 0, 20), "events/bunting");
    const auto bubble = Card(stage, "Bubble", Placement::Docked(Anchor::BottomRight, {-24, 92}, {500, 240}));
    const auto speech = Label(bubble, "Speech", Placement::Fill({28, 18, 28, 28}), {}, Body(36));

    // Sits centered below the speech bubble: the bubble's middle is 24 + 500 / 2 = 274 from the
    // right edge. The clock reaches from 16 to 80 in height, which leaves 12 units before the
    // bubble begins at 92.
    const auto clock = Plate(stage, "Clock", Placement::At(Anchor::BottomRight, {-274, 48}, {300, 64}), "ui/pill-dark");
    Icon(clock, "Icon", Placement::At(Anchor::Left, {26, 2}, {66, 66}), "⏰");
    return {frame, stage, speech, Label(clock, "TimerText", Placement::Fill({66, 4, 16, 4}), {}, OneLine(Body(38, White)))};
}

/// A tier that also says what it needs.
Ref<RewardProgressItem> BuildTier(Node& parent) {
    const Ref<RewardProgressItem> tier = BuildRewardProgressItem(parent);
    // Reaches into the finished tier by node name, so it depends on BuildRewardProgressItem
    // calling its card "Card".
    Node& card = tier->GetNode().FindNode("Card");
    const auto goal = Plate(card, "Goal", Placement::At(Anchor::TopLeft, {48, -14}, {96, 44}), "ui/pill-dark");
    const auto count = Label(goal, "GoalCount", Placement::Fill({8, 0, 8, 0}), {}, OneLine(Body(28, White)));
    // The reward slots show every amount already.
    const auto amount = Label(card, "FirstAmount", Sized(0, 0));
    // The component below takes a label for the amount, so it gets this one, which has no size and
    // is inactive and therefore never appears.
    amount->GetNode().SetActive(false);
    tier->GetNode().Add<NirelleRewardProgressItem>(amount, count);
    return tier;
}

} // namespace

Ref<Component> BuildBoardEventPopupItem(Node& parent, const EventLook& look) {
    const Page page = BuildPage(parent, "BoardEventPopupItem", look);
    Node& body = page.Frame.Body;
    const auto host = BuildCharacter(page.Stage, "Character", HostPlace, look.Host);
    const auto bar = ProgressBar(body, "Progress", Sized(700, 72), Tone::Orange, look.Icon);
    const auto score = Label(bar->GetNode(), "ProgressText", Placement::Fill(), {}, OneLine(Outlined(42)));
    // BuildTier is passed as a function, so the track can make its own tiers with the goal pill on
    // them.
    const auto track = BuildRewardProgress(body, Sized(page.Frame.BodyWidth, 340), BuildTier);
    const ButtonParts help = RoundButton(page.Frame.Panel, "HelpButton",
                                         Placement::At(Anchor::TopLeft, {30, -22}, {100, 106}), "ui/question", Tone::Blue);
    // The button hangs on the panel's corner; without this the panel's layout would treat it as
    // one more row.
    Unarranged(help.Root);

    Node& root = page.Frame.Root;
    // Finish runs inside this list, when the progress bar and the track are already in the body,
    // so the start button lands below them.
    const auto item = root.Add<BoardEventPopupItem>({.Base = page.Finish(),
                                                     .HelpButton = Clickable(help),
                                                     .RewardProgress = track,
                                                     .Progress = bar,
                                                     .ProgressText = score,
                                                     .Character = host});
    // The initializers take the finished item, so they have to be added after it. The last one
    // also gets the speech label, which this builder leaves blank.
    root.Add<BoardEventRewardProgressItemInitializer>(item);
    root.Add<NirelleBoardEventItemInitializer>(item);
    root.Add<BoardEventItemBubbleTextInitializer>(item, look.Key(""), page.Speech);
    return item;
}

Ref<Component> BuildVIPEventPopupItem(Node& parent, const EventLook& look) {
    const Page page = BuildPage(parent, "VIPEventPopupItem", look);
    // The VIP page shows one fixed line, so its speech is localized here rather than through an
    // initializer.
    Localize(page.Speech, look.Key("Idle"));
    const auto visual = page.Stage->AddChild("Visual", HostPlace);

    // Builds a captioned strip and returns its row, scaled to enlarge what is put in it. The width
    // is divided by the scale to cancel it out: at 1.7 the row is about 329 wide and appears as
    // 560. The height is not divided: 108 becomes about 184 at 1.7 and 205 at 1.9, which still
    // fits the strip's 210, so a scale above 1.94 would overflow.
    const auto shelf = [&](const char* name, const char* key, float scale) {
        const auto inset = Inset(page.Frame.Body, name, Sized(page.Frame.BodyWidth, 210));
        LocalizedLabel(inset, "Caption", Placement::Docked(Anchor::Left, {36, 0}, {240, 120}), look.Key(key),
                       Body(44, SoftInk, TextAlign::Left));
        const auto row = Row(inset, "Row", Placement::Centered({560 / scale, 108}, {130, 0}), 10);
        row->SetScale(scale);
        return row;
    };
    const auto orders = shelf("Orders", "Wants", 1.7f);
    const auto rewards = shelf("Rewards", "Pays", 1.9f);
    // The orders row stays empty here, and BuildOrder goes along as the prefab to fill it. The
    // rewards row gets its own manager.
    return page.Frame.Root->Add<VIPEventPopupItem>({.Base = page.Finish(),
                                                    .Visual = visual,
                                                    .OrderPrefab = BuildOrder,
                                                    .OrdersParent = orders,
                                                    .Reward = rewards->Add<CustomerRewardsManager>()});
}

Ref<Component> BuildEventHelp(Node& parent, const EventLook& look) {
    // The first line is the event's own, such as "Event/CoinRush/Help" with that event's task
    // picture; the other two are the same for all events.
    const auto panel = BuildHelpPanel(
        parent, look.Key("Title"), {{look.Task, look.Key("Help")}, {"🎁", "Event/Help/Reward"}, {"⏰", "Event/Help/End"}});
    Undim(panel->GetNode());
    return panel;
}

} // namespace Korvel::Merge
