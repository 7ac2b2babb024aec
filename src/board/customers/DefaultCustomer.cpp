/*
 * Compares a customer's orders with the items on the board, and plays the entry, the serving and
 * the exit. CheckOrders gives a state per order and fills _items; ChangeTaskReady passes the
 * states to the base class and then updates the markers. This runs at initialization, on board
 * changes and when a queued customer enters. CollectFromBoard spends the _items of the latest
 * check, sends the items flying to their orders, and the first to land reports completion to the
 * base class.
 */
#include "board/customers/DefaultCustomer.h"

#include "board/Board.h"
#include "board/collectables/CollectableService.h"
#include "board/collectables/Collectables.h"
#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerRewardsManager.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/mode/SearchItemManager.h"
#include "board/selection/BoardOrderSelectManager.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/items/MatchIDFactory.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

constexpr float HiddenY = -500;

void Slide(Node& visual, Vector2 to, Ease ease, Action completed) {
    Tween::KillAll(visual);
    Tween::MoveAnchored(visual, to, 0.7f).SetEase(ease).OnComplete(&visual, [completed] { CallIfSet(completed); });
}

} // namespace

void CustomerSlide::In(Node& visual, Vector2 place, Action completed) {
    // The entry starts from below wherever the figure was, while Out leaves from its current
    // position.
    visual.SetAnchoredPosition({place.X, HiddenY});
    Slide(visual, place, Ease::OutBack, std::move(completed));
}

void CustomerSlide::Out(Node& visual, Vector2 place, Action completed) {
    Slide(visual, {place.X, HiddenY}, Ease::InBack, std::move(completed));
}

// The resting place is read here, before a slide can move the node. It is read through _customer,
// which therefore has to be declared ahead of _customerFirstPosition.
DefaultCustomer::DefaultCustomer(Wiring wiring)
    : Customer(wiring.Base), _customer(wiring.Visual), _prefab(std::move(wiring.Prefab)),
      _ordersParent(wiring.OrdersParent), _customerFirstPosition(_customer->GetNode().AnchoredPosition()) {}

void DefaultCustomer::CopyFrom(const CustomerData& data) {
    Customer::CopyFrom(data);
    SetOrders(data.Orders);
}

// The order matters: CheckOrders needs both the mode and the order components that PrepareOrders
// creates.
void DefaultCustomer::OnInitialize() {
    _mode = App::Get<GameMode>();
    PrepareOrders();
    ChangeTaskReady(CheckOrders());
    Customer::OnInitialize();
}

void DefaultCustomer::PrepareOrders() {
    for (const CustomerOrderData& data : Orders()) {
        const auto visual = ItemVisualDataManager::GetItemData(data);
        const Ref<CustomerOrderComponent> order = _prefab(_ordersParent);
        // An order without a visual gets an empty sprite, but still counts as an order.
        order->Initialize(data.ID, data.Order, visual ? visual->Sprite : Sprite());
        order->SelectChanged.Subscribe(this, [this] { OnOrderSelectChanged(); });
        _orders.push_back(order);
    }
}

Ref<CustomerOrderComponent> DefaultCustomer::GetOrderComponent(int index) const {
    return index >= 0 && index < std::ssize(_orders) ? _orders[index] : nullptr;
}

bool DefaultCustomer::IsSelected() const {
    return std::ranges::any_of(_orders, [](const auto& order) { return order->IsSelected(); });
}

void DefaultCustomer::SetSeem(bool isSeem) {
    // Read before the base class changes the flag. Only the step from queued to seen triggers a
    // check, and not before OnInitialize has set _mode, as the manager calls SetSeem ahead of
    // Initialize.
    const bool hasEntered = isSeem && !IsSeem();
    Customer::SetSeem(isSeem);
    if (hasEntered && _mode)
        ChangeTaskReady(CheckOrders());
}

void DefaultCustomer::OnBoardRemoved() {
    if (!IsCompleted())
        ChangeTaskReady(CheckOrders());
}

std::vector<bool> DefaultCustomer::CheckOrders() {
    std::vector<bool> states;
    // Returns before _items is cleared, so a check on a served customer leaves the items for
    // CollectFromBoard untouched.
    if (!IsSeem() || IsCompleted())
        return states;

    _items.clear();
    // Equal orders need an item each.
    std::map<std::string, std::size_t> claimed;
    for (const auto& order : _orders) {
        std::vector<Ref<Item>> items = _mode->GetSearchItemManager().GetSameItems(order->ID(), order->Order());
        std::erase_if(items, [](const Ref<Item>& item) { return item->Locked(); });
        // Counts how many items earlier equal orders have claimed. With two equal orders and one
        // unlocked item, the first sees 1 > 0 and is usable, the second sees 1 > 1 and is not,
        // giving true, false.
        std::size_t& skipped = claimed[MatchIDFactory::ToID(*order)];
        const bool isUsable = items.size() > skipped;

        order->Select(isUsable);
        // Spare items are marked too, not just the one claimed. With three items and two equal
        // orders, the first order adds all three and the second meets the last two again, hence
        // the search that keeps _items free of duplicates.
        for (std::size_t index = skipped; index < items.size(); ++index) {
            _mode->GetOrderSelectManager().Add(items[index]);
            if (std::ranges::find(_items, items[index]) == _items.end())
                _items.push_back(items[index]);
        }
        skipped += isUsable;
        states.push_back(isUsable);
    }
    return states;
}

void DefaultCustomer::ChangeTaskReady(const std::vector<bool>& orders) {
    // UpdateOrders reads IsTaskReady, so the base class has to take in the new states first.
    Customer::ChangeTaskReady(orders);
    UpdateOrders();
}

void DefaultCustomer::OnTaskReady(bool isReady) {
    Customer::OnTaskReady(isReady);
    for (const auto& order : _orders)
        order->Complete(isReady);
}

void DefaultCustomer::UpdateOrders() {
    for (const CustomerOrderData& order : Orders()) {
        for (const auto& marker : _mode->GetOrderSelectManager().GetOrderedItems(order))
            marker->Complete(IsTaskReady());
    }
}

// Chooses an item for each order first and changes the board afterwards, because a flight takes
// its start and icon from the item, and a removal makes the manager recheck and sort the row.
void DefaultCustomer::CollectFromBoard() {
    GameModeAudioService::PlayOneShot(AudioType::OrderFilled, 0);

    std::vector<Ref<Item>> taken;
    for (const auto& order : _orders) {
        order->SelectChanged.Unsubscribe(this);
        const auto item = std::ranges::find(_items, MatchIDFactory::ToID(*order),
                                            [](const Ref<Item>& candidate) { return candidate->MatchID(); });
        if (item == _items.end())
            continue;
        taken.push_back(*item);
        // Taken out of the list at once, so that an equal order finds a different item.
        _items.erase(item);
        Fly(taken.back(), order);
    }

    // What is left was marked but not needed; it loses its marker and stays on the board.
    for (const Ref<Item>& item : std::exchange(_items, {}))
        _mode->GetOrderSelectManager().Remove(item);
    for (const Ref<Item>& item : taken) {
        _mode->GetOrderSelectManager().Remove(item);
        _mode->GetBoard().RemoveItem(item, false);
    }
    // With no flight there would be no landing to report completion, so it is reported here.
    if (taken.empty())
        OnCollectableCompleted();
}

void DefaultCustomer::Fly(const Item& item, Ref<CustomerOrderComponent> order) {
    // The row is sorted again once the items have left the board, and may be cleared before they land.
    const auto aim = [order](ICollectable& flight) {
        if (order)
            flight.ChangeEndValue(order->GetNode().Position());
    };
    const auto land = [self = Ref(this)](ICollectable& flight) {
        flight.Dismiss();
        if (self && !self->IsDestroyed())
            self->OnCollectableCompleted();
    };
    StartRoutine(CollectableService::Current().Collect<BoardItemCollectable>({
        .Start = item.GetNode().Position(),
        .End = order->GetNode().Position(),
        .Completed = land,
        .Created = [icon = item.GetIcon()](ICollectable& flight) { flight.SetIcon(icon); },
        .Initialized = aim,
    }));
}

void DefaultCustomer::OnCollectableCompleted() {
    // Several flights land one after another, but the exchange lets just the first through: with
    // three items the base class is called once.
    if (!std::exchange(_isCollectableCompleted, true))
        Customer::OnAllOrderCompleted();
}

void DefaultCustomer::Show(Action callback) {
    CustomerSlide::In(_customer->GetNode(), _customerFirstPosition, std::move(callback));
    StartRoutine(Refresh());
}

void DefaultCustomer::Hide(Action callback) {
    CustomerSlide::Out(_customer->GetNode(), _customerFirstPosition, std::move(callback));
}

Routine DefaultCustomer::Refresh() {
    co_await Wait::NextFrame();
    Reward().Refresh();
}

} // namespace Korvel::Merge
