/*
 * Builds the row of customers, with two buttons at its left. The scrolled content holds the
 * activities, then the customers, then the warning, and CustomerTaskManager receives all three.
 * The notepad and the earned items each sit behind a TransitionComponent that they share with a
 * badge, which shows and hides the button. EarnedAndNotepadManager joins the two and listens to
 * the earned items' badge.
 */
#include "scenes/board/CustomerRowTemplate.h"

#include "board/customers/CustomerNotepad.h"
#include "board/customers/EarnedItemsComponent.h"
#include "engine/animation/ShowHide.h"
#include "framework/transitions/TransitionComponent.h"
#include "meta/badges/Badges.h"
#include "scenes/board/CustomerTemplates.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/Labels.h"
#include "widgets/effects/ThemedComponents.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

/// Where the plates stand.
constexpr float Floor = 432;
/// The strip at the left that the two buttons take.
constexpr float Side = 168;
// Two of these fit the strip: placed by its centre at x 96, a button spans 32 to 160 of the 168
// units. At heights 73 and 226 they span 2 to 144 and 155 to 297, which leaves a gap of 11.
constexpr Vector2 SideButton{128, 142};

/// The root stays active while its face is away, so that it can keep watch for a reason to show it.
Ref<TransitionComponent> PopsUp(Node& root, Node& face) {
    return root.Add<TransitionComponent>(
        root.Add<ShowHide>({.Elements = {{face, Motion::Pop()}}, .DeactivatesWhenHidden = false}));
}

Ref<CustomerNotepad> BuildNotepad(Node& row) {
    const auto root = row.AddChild("CustomerNotepad", Placement::At(Anchor::BottomLeft, {96, 226}, SideButton));
    const auto face = root->AddChild("Face", Placement::Fill());
    const ButtonParts button = IconButton(face, "Button", Placement::Fill(), "🗒️");
    const auto tick =
        Plate(button.Face, "Tick", Placement::At(Anchor::TopRight, {-10, -10}, {52, 55}), "ui/round-green");
    Icon(tick, "Mark", Placement::Centered({30, 30}, {0, 2}), "ui/check");
    const auto transition = PopsUp(root, face);
    // The badge and the notepad get the same transition, so they act on one shown or hidden state.
    root->Add<MapQuestBadge>(transition);
    return root->Add<CustomerNotepad>(transition, Clickable(button));
}

/// The button, and the badge that shows and hides it.
std::pair<Ref<EarnedItemsComponent>, Ref<EarnedItemsBadge>> BuildEarnedItems(Node& row) {
    const auto root = row.AddChild("EarnedItemsComponent", Placement::At(Anchor::BottomLeft, {96, 73}, SideButton));
    // Two nested nodes, so that the shake and the pop can each move its own and neither overwrites
    // the other.
    const auto face = root->AddChild("Shaken", Placement::Fill())->AddChild("Face", Placement::Fill());
    const ButtonParts button = PictureButton(face, "Button", Placement::Fill(), "ui/card-gold");
    button.Background->GetNode().Add<TemplatePrepareImage>(ViewSpriteType::EarnedBackground);
    const auto icon = Icon(button.Face, "Icon", Placement::Centered({96, 96}, {0, 5}));
    const auto badge = Plate(button.Face, "Badge", Placement::At(Anchor::TopRight, {-10, -10}, {54, 54}), "ui/badge");
    const auto count = Label(badge, "Count", Placement::Fill(Insets::All(6)), {}, OneLine(Body(32, White)));
    const auto transition = PopsUp(root, face);
    Shakeable(root);
    const auto shown = root->Add<EarnedItemsBadge>(transition);
    return {root->Add<EarnedItemsComponent>(
                {.Transition = transition, .Button = Clickable(button), .Icon = icon, .Count = count}),
            shown};
}

Ref<AllCustomerDoneWarning> BuildWarning(Node& content) {
    const auto root = content.AddChild("AllCustomerDoneWarning", Sized(880, CustomerSize.Y));
    const auto card = Card(root, "Card", Placement::Band(Anchor::Bottom, 190, 2, 8));
    Icon(card, "Icon", Placement::At(Anchor::Left, {100, 6}, {124, 124}), "🛎️");
    LocalizedLabel(card, "Text", Placement::Fill({190, 20, 30, 30}), "Customer/AllDone",
                   Body(38, Ink, TextAlign::Left));
    const auto transition =
        root->Add<TransitionComponent>(root->Add<ShowHide>({.Elements = {{card, Motion::Pop(0.8f)}}}));
    return root->Add<AllCustomerDoneWarning>(transition);
}

} // namespace

CustomerRowParts BuildCustomerRow(Node& screen) {
    // Adding half the height puts the row's lower edge on Floor whatever the size: a height of 300
    // gives a centre of 582 and an edge at 432.
    const auto row = screen.AddChild(
        "CustomerTaskManager", Placement::Centered({CanvasSize.X, CustomerSize.Y}, {0, Floor + CustomerSize.Y / 2}));

    const auto scroll = ScrollList(row, "Scroll", Placement::Fill({.Left = Side}), 0, {.Right = 20}, Axis::Horizontal);
    // Both groups start at width 0 and take their width from their children through FitWidth, so
    // an empty one takes no room.
    Node& activities = FitWidth(Row(scroll->Content(), "ActivityParent", Sized(0, CustomerSize.Y), 0, Anchor::Bottom));
    Node& customers = FitWidth(Row(scroll->Content(), "Parent", Sized(0, CustomerSize.Y), 0, Anchor::Bottom));
    const auto warning = BuildWarning(scroll->Content());
    const auto queue = row->AddChild("NextParent");
    // Anything placed under this node stays hidden while it waits, because the node is inactive.
    queue->SetActive(false);
    const auto tasks = row->Add<CustomerTaskManager>(
        {.Parent = customers, .NextParent = queue, .ActivityParent = activities, .Warning = warning, .Scroll = scroll});

    const auto notepad = BuildNotepad(row);
    const auto [earnedItems, badge] = BuildEarnedItems(row);
    const auto manager = row->Add<EarnedAndNotepadManager>(notepad, earnedItems);
    // Subscribed only here, since the manager needs both buttons and so is made after the badge.
    badge->Updated.Subscribe(&*manager, &EarnedAndNotepadManager::Badge_Updated);
    return {tasks, manager};
}

} // namespace Korvel::Merge
