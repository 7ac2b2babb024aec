/*
 * Builds customer nodes, order slots and reward pills out of layout helpers, and wires their
 * components together. BuildCustomer makes the tree that every customer here shares and gives the
 * customer BuildOrder as the prefab for its orders. BuildDefaultCustomer puts two admin buttons on
 * top of that tree. From then on the width of the customer follows its Initialized and TaskReady
 * events, both of which end in FitPlate. RegisterCustomerTemplates has to run before anything
 * instantiates these templates by name.
 */
#include "scenes/board/CustomerTemplates.h"

#include "board/customers/AdminDefaultCustomer.h"
#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerRewardsManager.h"
#include "engine/animation/ShowHide.h"
#include "flow/tutorials/TutorialManager.h"
#include "scenes/widgets/Buttons.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

// This is the side of an order and also the height of the orders row and of the done slot.
// FitPlate multiplies it by the number of orders, so the row must stay free of spacing for the sum
// to hold.
constexpr float OrderSize = 108;
constexpr float DoneWidth = 140;
/// What the plate and the gap to the neighbours take of a customer's width.
constexpr float Margins = 48;

// The icon's size is a parameter because the two registered pills differ in it: at 58 the icon
// stands 6 above and 6 below the 46 high pill, while at 40 it fits inside.
Ref<Component> BuildRewardPill(Node& parent, std::string name, float iconSize) {
    const auto root = Plate(parent, std::move(name), Sized(116, 46), "ui/pill-dark");
    const auto icon = Icon(root, "Icon", Placement::At(Anchor::Left, {22, 0}, {iconSize, iconSize}));
    const auto text = Label(root, "Text", Placement::Fill({42, 2, 8, 2}), {}, OneLine(Body(30, White)));
    return root->Add<CustomerReward>(icon, text);
}

void ShowItemInfo(const Product& product) {
    InfoPopupManager::GetPopup(product, true)->Show();
}

/// The plate is as wide as its orders need. When they are ready it turns green and makes room for the done button.
void FitPlate(DefaultCustomer& customer, Node& plate, Node& doneSlot, bool isAnimated) {
    const bool isReady = customer.IsTaskReady();
    plate.Get<Image>()->SetSprite(isReady ? "ui/card-green" : "ui/card");
    doneSlot.SetActive(isReady);

    // Two orders need 48 + 216 = 264, so the customer keeps its minimum width of 296. When they
    // are ready the done button makes it 404. A single ready order comes to exactly 296, and three
    // orders take 372, or 512 when ready.
    const float needed = Margins + OrderSize * static_cast<float>(customer.Orders().size()) + (isReady ? DoneWidth : 0);
    const Vector2 size{std::max(needed, CustomerSize.X), CustomerSize.Y};
    // A resize that is still running would go on writing its own size over the new one, so it is
    // stopped before either branch.
    Tween::KillAll(customer.GetNode());
    if (isAnimated)
        Tween::Resize(customer.GetNode(), size, 0.15f);
    else
        customer.GetNode().SetSize(size);
}

Ref<Component> BuildDefaultCustomer(Node& parent) {
    const CustomerParts parts = BuildCustomer(parent, "DefaultCustomer");
    // The two buttons share a column, 40 in from the left edge, and differ in height, mark and
    // tone. They hang under the visual, so they move with the customer.
    const auto adminButton = [&](const char* name, float y, const char* mark, Tone tone) {
        return Clickable(
            RoundButton(parts.Visual, name, Placement::At(Anchor::BottomLeft, {40, y}, {60, 63}), mark, tone));
    };
    const auto add = adminButton("AddButton", 246, "ui/plus", Tone::Orange);
    const auto play = adminButton("AddProducerButton", 178, "ui/arrow-right", Tone::Blue);
    parts.Root->Add<AdminDefaultCustomer>(
        {.AddButton = add, .AddProducerButton = play, .Customer = parts.Customer, .IsTutorialActive = [] {
             // The tutorial manager is looked up when the question is asked, not while the
             // customer is being built.
             return App::Get<TutorialManager>()->IsActive();
         }});
    // Callers get the DefaultCustomer and not the admin component that was added beside it.
    return parts.Customer;
}

} // namespace

Ref<CustomerOrderComponent> BuildOrder(Node& parent) {
    const ButtonParts button = PictureButton(parent, "CustomerOrderComponent", Sized(OrderSize, OrderSize));
    const auto icon = Icon(button.Face, "Icon", Sized(92, 92));
    const auto frame = Icon(button.Face, "SelectedImage", Placement::Fill());
    // The frame is created after the icon and would cover it, so it is moved to the front of the
    // sibling list, behind the icon. The sale badge is added later and stays on top.
    frame->GetNode().SetAsFirstSibling();
    const auto sale =
        Icon(button.Face, "FlashSalesBadge", Placement::At(Anchor::TopLeft, {14, -12}, {46, 46}), "🏷️");
    return button.Root->Add<CustomerOrderComponent>({.SelectedImage = frame,
                                                     .Icon = icon,
                                                     .NormalSelected = "customers/order-found",
                                                     .CompleteSelected = "customers/order-ready",
                                                     .FlashSalesBadge = sale->GetNode(),
                                                     .Button = Clickable(button),
                                                     .ShowInfo = ShowItemInfo});
}

// A guest gets null for the group and the done button in its own wiring, yet both are built and
// returned in the parts, so the caller can drive them.
CustomerParts BuildCustomer(Node& parent, std::string name, bool isGuest) {
    const auto root = parent.AddChild(std::move(name), Placement::Centered(CustomerSize));
    const auto visual = root->AddChild("Customer", Placement::Fill());
    // The portrait stands left of the middle and leaves the right side to the reward column. Both
    // are added before the plate, which therefore covers their lower ends.
    const auto container = visual->AddChild("Container", Placement::Docked(Anchor::Bottom, {-34, PortraitBottom}, PortraitSize));
    const auto rewards =
        Column(visual, "Reward", Placement::Docked(Anchor::Bottom, {92, 150}, {116, 150}), 4, Anchor::Bottom);

    const auto plate = Plate(visual, "Plate", Placement::Band(Anchor::Bottom, 142, 2, 8), "ui/card");
    plate->Add<LinearLayout>({.Padding = {.Bottom = 10}});
    // The row starts with no width and grows with the orders put in it.
    Node& orders = FitWidth(Row(plate, "OrdersParent", Sized(0, OrderSize), 0));
    const auto doneSlot = plate->AddChild("DoneSlot", Sized(DoneWidth, OrderSize));
    const auto done = ActionButton(doneSlot, "DoneButton", Sized(DoneWidth - 8, 92), "Customer/Go");
    // The group pops the button but leaves the slot active when hidden, because FitPlate is what
    // switches the slot on and off together with the width it takes.
    const auto group =
        doneSlot->Add<ShowHide>({.Elements = {{done->GetNode(), Motion::Pop()}}, .DeactivatesWhenHidden = false});

    const auto customer = root->Add<DefaultCustomer>({.Base = {.Group = isGuest ? nullptr : group,
                                                               .DoneButton = isGuest ? nullptr : done,
                                                               .Container = container,
                                                               .Reward = rewards->Add<CustomerRewardsManager>()},
                                                      .Visual = visual->Add<CustomerVisual>(),
                                                      .Prefab = BuildOrder,
                                                      .OrdersParent = orders});
    // The handles are copied into the callbacks, since the locals are gone by the time the events
    // fire. The first fit is immediate, and the one for a ready task is animated.
    customer->Initialized.Subscribe([=] { FitPlate(customer, plate, doneSlot, false); });
    customer->TaskReady.Subscribe([=] { FitPlate(customer, plate, doneSlot, true); });
    return {root, visual, group, done, customer};
}

void RegisterCustomerTemplates() {
    Templates::Register("DefaultCustomer", BuildDefaultCustomer);
    Templates::Register("CustomerReward", [](Node& parent) { return BuildRewardPill(parent, "CustomerReward", 40); });
    Templates::Register("CustomerItemReward",
                        [](Node& parent) { return BuildRewardPill(parent, "CustomerItemReward", 58); });
}

} // namespace Korvel::Merge
