/*
 * Turns the stored slots of two records into customers, and replaces those who leave. Initialize
 * drops slots without a table row, builds the rest, sorts them by readiness and splits them
 * between _customers and _nextCustomers. From then on events drive it: Done strikes the slot from
 * the record, AllOrderCompleted collects the reward and starts the exit, and Destructed lets in
 * the front of the queue and, once a level has nobody left, brings in its next step.
 * _levelCustomers holds who is left per location and level, and so decides both that step and the
 * warning. Board events recheck the orders and sort the row again.
 */
#include "board/customers/CustomerTaskManager.h"

#include <fmt/format.h>

#include "board/Board.h"
#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerRewardsManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/catalogues/CustomerVisuals.h"
#include "data/items/MatchIDFactory.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/ItemReward.h"
#include "data/rules/CommonShopRules.h"
#include "data/shop/PlayerStore.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/audio/AudioService.h"
#include "framework/routines/Yielders.h"
#include "framework/serialization/EnumName.h"
#include "framework/utilities/ScrollRectExtensions.h"
#include "widgets/BaseGameManager.h"

namespace Korvel::Merge {
namespace {

using Slots = std::vector<CustomerPlayerData>;

CustomersData& RecordOf(CustomersType location) {
    if (location == CustomersType::Extra)
        return PlayerData::ExtraCustomers();
    return PlayerData::Customers();
}

// Returns a flat copy, so that callers can remove slots from the record, or add a new step to it,
// while they loop.
Slots SlotsOf(const CustomersData& record) {
    Slots all;
    for (const auto& [level, slots] : record.Items())
        all.insert(all.end(), slots.begin(), slots.end());
    return all;
}

/// Stores and returns the slots of the step after the given one's; none if the level has no more.
Slots StoreNextStep(const CustomerPlayerData& last, CustomersData& record) {
    Slots slots;
    // Tries indices from 0 until the tables have no row, so the indices of a step must run without
    // gaps. After a slot of order 3 it asks for order 4 with index 0, 1, 2; if 2 is missing, two
    // slots are stored. What Add returns is kept, not the probe itself.
    for (CustomerPlayerData slot(last.Level, last.Order + 1, 0); record.GetDefinition(slot); ++slot.Index)
        slots.push_back(record.Add(slot));
    return slots;
}

// The next step is stored only when the removal leaves the level without an entry in the record;
// while others of the same step remain, nothing is added.
void StrikeOff(const CustomerPlayerData& slot, CustomersData& record) {
    record.Remove(slot);
    if (!record.Items().Find(slot.Level))
        StoreNextStep(slot, record);
}

/// The tables may have changed since the slots were stored.
void DropUnknownSlots(CustomersData& record) {
    // Steps that StrikeOff stores during this loop are not visited, as the loop runs on a copy.
    // They need no check, since StoreNextStep has just found their rows.
    for (const CustomerPlayerData& slot : SlotsOf(record)) {
        if (record.GetDefinition(slot))
            continue;
        Log::Warning(fmt::format("Dropped customer {} of step {} of level {}: the {} tasks have no such row.",
                                 slot.Index, slot.Order, slot.Level, EnumName(record.GetCustomersType())));
        StrikeOff(slot, record);
    }
}

// Takes the list by value, so filtering does not touch the caller's row.
template <class Test>
CustomerTaskManager::List Where(CustomerTaskManager::List customers, Test test) {
    std::erase_if(customers, [&](const Ref<Customer>& customer) { return !test(*customer); });
    return customers;
}

} // namespace

void CustomerTaskManager::OnCreated() {
    _wiring.Scroll->ValueChanged.Subscribe(this, [this](Vector2 position) { Scrolled.Raise(position); });
}

const CustomerVisualData* CustomerTaskManager::GetCustomerVisualData(const std::string& name) {
    for (const CustomerNames known : CustomerVisualDataManager::GetNames()) {
        if (EnumName(known) == name)
            return &CustomerVisualDataManager::GetData(known);
    }
    return nullptr;
}

BoardOrderSelectManager& CustomerTaskManager::OrderSelectManager() const {
    return _mode->GetOrderSelectManager();
}

// Clear comes first because it needs the previous _mode to unsubscribe. The flash sales are read
// before the customers are built, since CreateCustomer sets the badges from _flashSalesItems.
// _isInit stays false until both records are built, which keeps AddCustomer from filling the row
// and the queue too early.
void CustomerTaskManager::Initialize(Merge::GameMode& mode) {
    Clear();
    _mode = mode;
    PrepareFlashSalesItems();
    Prepare(PlayerData::Customers());
    Prepare(PlayerData::ExtraCustomers());

    _mode->GetBoard().Removed.Subscribe(this, &CustomerTaskManager::Board_Removed);
    _mode->GetBoard().Added.Subscribe(this, &CustomerTaskManager::Board_Added);
    // The removals of a merge are passed over in favour of its result, but not every merge has one.
    _mode->Matched.Subscribe(this, &CustomerTaskManager::Board_Added);

    // Asked after both records, because a customer of either one is enough to keep the warning
    // away.
    if (_levelCustomers.empty())
        AllTasksCompleted();
    _isInit = true;
    // The sort must come before PrepareCustomers, which admits in sibling order. With 12 normal
    // customers of whom the last is ready, that one moves to the front and gets a place, and two
    // who are not ready go to the queue.
    ChangeOrders();
    PrepareCustomers();
    Initialized.Raise();
}

void CustomerTaskManager::Clear() {
    _isInit = false;
    UnregisterBoard();
    _wiring.Warning->Transition().ChangeVisibility(false, true);
    DestroyCustomers();
}

// Before the first Initialize there is no mode, and so nothing to unsubscribe from.
void CustomerTaskManager::UnregisterBoard() {
    if (!_mode)
        return;
    _mode->GetBoard().Removed.Unsubscribe(this);
    _mode->GetBoard().Added.Unsubscribe(this);
    _mode->Matched.Unsubscribe(this);
}

void CustomerTaskManager::DestroyCustomers() {
    // This also stops customers who are still on their way in. Their slots are already in the
    // record, so the next Prepare builds them.
    StopAllRoutines();
    for (const auto& [key, customers] : std::exchange(_levelCustomers, {})) {
        for (const Ref<Customer>& customer : customers) {
            // Customer_Done switched back off for a served customer. The exit that would switch it
            // on again is cut short here, so it is done now.
            if (customer->IsCompleted())
                _mode->SetBackEnabled(true);
            // Must come before Destruct. Otherwise Customer_Destructed would run for a mere
            // teardown, remove the slot from the record, and admit or create further customers.
            UnregisterCustomer(customer);
            customer->Destruct();
        }
    }
    _customers.clear();
    _nextCustomers.clear();
}

void CustomerTaskManager::Prepare(CustomersData& record) {
    DropUnknownSlots(record);
    // A slot kept under a level other than its own cannot be struck off, and is passed over.
    for (const CustomerPlayerData& slot : SlotsOf(record)) {
        if (record.GetDefinition(slot))
            CreateCustomer(slot, record);
    }
}

void CustomerTaskManager::PrepareCustomers() {
    for (const Ref<Customer>& customer : CustomerComponents()) {
        // A customer without a slot is left out of both lists.
        if (!customer->Data())
            continue;
        // The count is taken from _customers, which this loop fills: the tenth normal customer
        // sees nine and enters, the eleventh sees ten and is queued.
        if (IsWithinLimit(customer->Location())) {
            customer->Show();
            _customers.push_back(customer);
        } else {
            customer->SetSeem(false);
            _nextCustomers.push_back(customer);
            customer->GetNode().SetParent(_wiring.NextParent, Keep::Local);
        }
    }
}

// Builds one customer from its slot. The subscriptions come before Initialize, because a
// DefaultCustomer already checks its orders there and what it raises has to reach this manager.
void CustomerTaskManager::CreateCustomer(const CustomerPlayerData& slot, CustomersData& record) {
    const std::shared_ptr<CustomerData> entry = record.GetDefinition(slot);
    // A row without a name takes the one kept in the slot, and the visuals are then looked up by
    // it.
    if (entry->Name.empty())
        entry->Name = slot.Name;

    // While the row is being built all stand in it, so that the ready ones can be let in first.
    const bool isSeem = !_isInit || IsWithinLimit(record.GetCustomersType());
    Customer& customer = Customer::Create(*entry, isSeem ? _wiring.Parent : _wiring.NextParent);
    customer.SetSeem(isSeem);
    customer.TaskReady.Subscribe(this, &CustomerTaskManager::Customer_TaskReady);
    customer.AllOrderCompleted.Subscribe(this, &CustomerTaskManager::Customer_AllOrderCompleted);
    customer.Destructed.Subscribe(this, &CustomerTaskManager::Customer_Destructed);
    customer.Initialized.Subscribe(this, [this](Customer& sender) { CustomerInitialized.Raise(sender); });
    customer.Done.Subscribe(this, &CustomerTaskManager::Customer_Done);
    customer.SetData(slot, record.GetCustomersType());
    customer.Initialize(GetCustomerVisualData(entry->Name), PlayerData::Info().View.value_or(""));

    // Has to follow Initialize, which creates the order components that carry the badges.
    PrepareFlashSalesBadge(customer);
    // While the row is being built, PrepareCustomers shows those who get a place once the limit
    // has been applied.
    if (_isInit && isSeem)
        customer.Show();
    AddCustomer(customer);
}

// Brings the slots in one by one, and asks for the limit anew before each. Three who find room
// take about 3.6 seconds, 0.2 before and 1 after each; those beyond the limit go to the queue
// without a wait or a sound. The slots are taken by value because the routine outlives its caller.
Routine CustomerTaskManager::CreateCustomersDelay(Slots slots, CustomersType location) {
    for (const CustomerPlayerData& slot : slots) {
        const bool isSeen = IsWithinLimit(location);
        if (isSeen) {
            co_await Yielders::Get(0.2f);
            GameModeAudioService::PlayOneShot(AudioType::QuestReceived, 0);
        }
        CreateCustomer(slot, RecordOf(location));
        if (isSeen)
            co_await Yielders::Get(1);
    }
}

void CustomerTaskManager::AddCustomer(Customer& customer) {
    _levelCustomers[{customer.Location(), customer.Data()->Level}].push_back(customer);
    // During the build PrepareCustomers fills the two lists, so adding here as well would enter a
    // customer twice.
    if (_isInit) {
        (customer.IsSeem() ? _customers : _nextCustomers).push_back(customer);
        ChangeOrders();
    }
    // The row can have been empty for a moment while this one was on the way.
    if (_wiring.Warning->Visible())
        _wiring.Warning->Transition().ChangeVisibility(false);
    CustomerCreated.Raise(*this, customer);
}

void CustomerTaskManager::RemoveCustomer(Customer& customer) {
    // For a served customer Customer_Done has already struck the slot off. For one destructed
    // without being served, this is what takes it out of the record.
    RecordOf(customer.Location()).Remove(*customer.Data());
    const LevelKey key{customer.Location(), customer.Data()->Level};
    std::erase(_levelCustomers[key], &customer);
    // The emptied key must go, since Customer_Destructed and the warning take a missing key to
    // mean that nobody is left.
    if (_levelCustomers[key].empty())
        _levelCustomers.erase(key);
    std::erase(_customers, &customer);
    std::erase(_nextCustomers, &customer);
    UnregisterCustomer(customer);
}

void CustomerTaskManager::UnregisterCustomer(Customer& customer) {
    customer.TaskReady.Unsubscribe(this);
    customer.AllOrderCompleted.Unsubscribe(this);
    customer.Destructed.Unsubscribe(this);
    customer.Initialized.Unsubscribe(this);
    customer.Done.Unsubscribe(this);
    // Its node stays until the end of the frame, and must not count as standing in the row.
    customer.GetNode().SetParent(_wiring.NextParent, Keep::Local);
}

// Counts the given location alone: nine normal and five extra customers still leave one normal
// place.
bool CustomerTaskManager::IsWithinLimit(CustomersType location) const {
    const auto locationOf = [](const Ref<Customer>& customer) { return customer->Location(); };
    return location == CustomersType::Extra || std::ranges::count(_customers, location, locationOf) < Limit;
}

// The queue must not be empty. The customer changes parent before SetSeem, which makes a
// DefaultCustomer check its orders, and the sort comes last so that it uses the fresh result.
void CustomerTaskManager::AdmitQueuedCustomer() {
    GameModeAudioService::PlayOneShot(AudioType::QuestReceived, 0);
    const Ref<Customer> customer = _nextCustomers.front();
    _nextCustomers.erase(_nextCustomers.begin());
    customer->GetNode().SetParent(_wiring.Parent, Keep::Local);
    customer->SetSeem(true);
    customer->Show();
    _customers.push_back(customer);
    ChangeOrders();
}

// If Customer_Done has already stored this step, the same slots are handed to Add again, and what
// it returns is used to create the customers. The warning shows only when the level has no further
// step and no customer of either location remains.
void CustomerTaskManager::NextCustomer(const CustomerPlayerData& served, CustomersData& record) {
    // They are stored first, so that leaving the board while they are still coming in loses none.
    if (Slots slots = StoreNextStep(served, record); !slots.empty())
        StartRoutine(CreateCustomersDelay(std::move(slots), record.GetCustomersType()));
    else if (_levelCustomers.empty())
        AllTasksCompleted();
}

void CustomerTaskManager::AllTasksCompleted() {
    _wiring.Warning->Transition().ChangeVisibility(true);
}

// Reads the children of the row's node, so the order is that of the siblings, while _customers
// keeps the order of admission. The result is a copy, which lets callers move nodes as they loop.
CustomerTaskManager::List CustomerTaskManager::CustomerComponents() const {
    List customers;
    for (const Ref<Node>& child : Parent().Children()) {
        if (const auto customer = child->Get<Customer>())
            customers.push_back(customer);
    }
    return customers;
}

CustomerTaskManager::List CustomerTaskManager::GetReadyCustomers() const {
    return Where(_customers,
                 [](const Customer& customer) { return customer.IsTaskReady() && !customer.IsCompleted(); });
}

CustomerTaskManager::List CustomerTaskManager::GetCustomersWhoseOrdersAreSelected() const {
    return Where(_customers, [](const Customer& customer) { return customer.GetOrdersState(); });
}

// Ready customers come first, then selected ones, then the rest; equals keep their order. A
// waiting, B ready, C selected, D ready becomes B, D, C, A.
void CustomerTaskManager::ChangeOrders() {
    List customers = CustomerComponents();
    const auto rank = [](const Ref<Customer>& customer) {
        return customer->IsTaskReady() ? 0 : customer->IsSelected() ? 1 : 2;
    };
    if (std::ranges::is_sorted(customers, {}, rank))
        return;
    std::ranges::stable_sort(customers, {}, rank);
    // Moving each to the end in sorted order leaves them in exactly that order. A row already
    // sorted returns above, and no node is touched.
    for (const Ref<Customer>& customer : customers)
        customer->GetNode().SetAsLastSibling();
}

void CustomerTaskManager::Focus(Ref<Customer> customer, float duration, Action callback) {
    if (std::ranges::find(_customers, customer) == _customers.end())
        return CallIfSet(callback);

    ScrollView& scroll = _wiring.Scroll;
    // The target is computed from node positions, which a sort just before may have left out of
    // date.
    Layout::Update();
    const float target = ScrollRectExtensions::GetNormalizedPosition(scroll, customer->GetNode(),
                                                                     ScrollRectExtensions::Axis::Horizontal);
    const auto move = [view = _wiring.Scroll](float position) { view->SetHorizontalPosition(position); };
    // Two scrolls at once would both set the position, so the earlier one ends first.
    _tweener.Kill();
    _tweener = Tween::Value(scroll, scroll.NormalizedPosition().X, target, duration, move).OnComplete(this, [callback] {
        CallIfSet(callback);
    });
}

void CustomerTaskManager::FlashSales_Changed() {
    // Nothing is lost before the build is done, as Initialize reads the sales itself.
    if (!_isInit)
        return;
    PrepareFlashSalesItems();
    for (const Ref<Customer>& customer : _customers)
        PrepareFlashSalesBadge(customer);
}

void CustomerTaskManager::PrepareFlashSalesItems() {
    // Cleared before the shop is checked, so that with the shop unavailable the list is empty and
    // the badges go out.
    _flashSalesItems.clear();
    if (!CommonShopRules::IsAvailable("Shop"))
        return;
    for (const auto& sale : PlayerData::Store().FlashSales) {
        // The cast gives null for a reward that is no item, and such sales are passed over, as are
        // those with none left.
        const auto* item = dynamic_cast<const ItemReward*>(sale->Reward.get());
        if (item && sale->Left > 0)
            _flashSalesItems.push_back(MatchIDFactory::ToID(*item));
    }
}

void CustomerTaskManager::PrepareFlashSalesBadge(Customer& customer) const {
    const auto* ordering = dynamic_cast<const DefaultCustomer*>(&customer);
    if (!ordering)
        return;
    // Sets the badge both ways, so an order whose sale has ended loses it.
    for (const auto& order : ordering->OrderComponents())
        order->EnabledFlashSalesBadge(std::ranges::count(_flashSalesItems, MatchIDFactory::ToID(*order)) > 0);
}

void CustomerTaskManager::Board_Added() {
    for (const Ref<Customer>& customer : CustomerComponents())
        customer->OnBoardAdded();
    ChangeOrders();
}

void CustomerTaskManager::Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args) {
    if (!args.IsMatched) {
        for (const Ref<Customer>& customer : CustomerComponents())
            customer->OnBoardRemoved();
    }
    ChangeOrders();
}

void CustomerTaskManager::Customer_TaskReady(Customer& customer, bool isReady) {
    if (!customer.IsSeem())
        return;
    CustomerReady.Raise(customer, isReady);
    if (!isReady)
        return;
    AudioService::Current().PlayOneShot(EnumName(AudioType::GO));
    // Scrolls to the leftmost customer, not necessarily the sender, because ChangeOrders puts the
    // ready ones there. The list cannot be empty: a sender who is seen stands in the row itself.
    Focus(CustomerComponents().front(), 0.3f);
    AnalyticsTracker::Current().OnCustomerReady(*customer.Data(), customer.Reward().Rewards());
}

void CustomerTaskManager::Customer_Done(Customer& customer) {
    // Stored with the payment, or a game that ends while the customer is leaving would bring them back to pay again.
    StrikeOff(*customer.Data(), RecordOf(customer.Location()));
    // Back stays off until Customer_AllOrderCompleted has seen the exit through, or
    // DestroyCustomers cuts it short.
    _mode->SetBackEnabled(false);
    CustomerDone.Raise(customer);
    AnalyticsTracker::Current().OnCustomerCompleted(*customer.Data(), customer.Reward().Rewards());
}

void CustomerTaskManager::Customer_AllOrderCompleted(Customer& customer) {
    GameModeAudioService::PlayOneShot(AudioType::RewardCollected, 0);
    customer.Reward().Collect();
    customer.Hide(WhileAlive(this, [this, gone = Ref<Customer>(customer)] {
        const auto isLeaving = [&](const Ref<Customer>& other) { return other != gone && other->IsCompleted(); };
        // The one who has just left is still in _customers until Destruct below, so it is excluded
        // by hand. If another served customer is still leaving, back stays off until that one is
        // gone.
        _mode->SetBackEnabled(std::ranges::none_of(_customers, isLeaving));
        gone->Destruct();
    }));
    CustomerCompleted.Raise(customer);
}

// RemoveCustomer goes first, since it frees the place and drops the level's key if this was its
// last customer. A queued customer is admitted before a next step is created, so newcomers do not
// take the place ahead of the queue. While others of the same level remain, in the row or the
// queue, no step follows.
void CustomerTaskManager::Customer_Destructed(BaseComponent& component) {
    auto& customer = static_cast<Customer&>(component);
    RemoveCustomer(customer);
    if (!_nextCustomers.empty())
        AdmitQueuedCustomer();
    if (!_levelCustomers.contains({customer.Location(), customer.Data()->Level}))
        NextCustomer(*customer.Data(), RecordOf(customer.Location()));
}

} // namespace Korvel::Merge
