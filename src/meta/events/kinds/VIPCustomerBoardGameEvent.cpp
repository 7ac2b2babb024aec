/*
 * Runs an event whose single guest gets the orders stored in the player's event data. The task is
 * built once from the definition, the first tier and those orders, and the guest made from it
 * reports whether the board can fill it. Those reports move the event's progress between 0 and 1.
 * Beginning the event links the guest to the board's additions and removals, and ending or
 * completing it cuts those links before the base class goes on.
 */
#include "meta/events/kinds/VIPCustomerBoardGameEvent.h"

#include "board/Board.h"
#include "board/customers/DefaultCustomer.h"
#include "board/mode/GameMode.h"
#include "data/catalogues/ShortKeys.h"
#include "engine/core/TimedCall.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"
#include "meta/events/EventCustomers.h"

namespace Korvel::Merge {

std::optional<std::vector<JsonData>> VIPCustomerBoardGameEvent::StoredOrders() const {
    return ProgressRecord().Data().GetDataList(ShortKeysManager::ToShort("Orders"));
}

std::string VIPCustomerBoardGameEvent::FindFault() const {
    if (Progress().empty())
        return "it has no tier";
    return StoredOrders() ? "" : "the player's data has no orders";
}

// Call it only when FindFault returns an empty text: front() needs a tier, and value() throws when
// no orders are stored. The task is kept after the first call, so later changes to the stored
// orders do not show in it.
const VIPCustomerData& VIPCustomerBoardGameEvent::GetTask() {
    if (_task)
        return *_task;
    _task.emplace();
    _task->Name = static_cast<const VIPCustomerEventData&>(Definition()).Name;
    _task->Rewards = Progress().front().Rewards;
    const std::vector<JsonData> orders = StoredOrders().value();
    for (const JsonData& order : orders)
        _task->Orders.push_back(*CacheSystem::Serializer().Deserialize<CustomerOrderData>(order.JSON()));
    return *_task;
}

void VIPCustomerBoardGameEvent::OnBegan() {
    ProgressiveBoardGameEvent::OnBegan();
    RegisterBoard();
    // On a board that is showing already, the guest would otherwise take the items for a tier that was never won.
    if (Mode()->Transition().Visible())
        OnGameModeShowStarted();
}

void VIPCustomerBoardGameEvent::OnEnded() {
    UnregisterCustomer();
    UnregisterBoard();
    ProgressiveBoardGameEvent::OnEnded();
}

void VIPCustomerBoardGameEvent::OnCompleted() {
    UnregisterCustomer();
    UnregisterBoard();
    ProgressiveBoardGameEvent::OnCompleted();
}

void VIPCustomerBoardGameEvent::OnGameModeShowStarted() {
    if (_orderCustomer)
        TaskReady(_orderCustomer->IsTaskReady());
}

void VIPCustomerBoardGameEvent::CreateCustomer(Node& parent) {
    VIPEventCustomer& guest = Customer::Create(GetTask(), parent)->GetNode().Get<VIPEventCustomer>();
    AdoptCustomer(guest);
    guest.InitializeCustomer(GetTask());
    _orderCustomer = guest.Default();
    _orderCustomer->TaskReady.Subscribe(this, [this](Customer&, bool isReady) {
        TaskReady(isReady);
    });
}

void VIPCustomerBoardGameEvent::PrepareCustomer() {
    if (GetCustomer())
        GetCustomer()->ChangeVisibility(_orderCustomer->IsTaskReady());
}

// Passes on changes only. At progress 0 a ready guest adds 1; a second "ready" at progress 1
// matches neither branch, so the amount is not counted twice. Losing an item at progress 1 takes
// the 1 back.
void VIPCustomerBoardGameEvent::TaskReady(bool isReady) {
    const int progress = ProgressRecord().Progress();
    if (progress == 0 && isReady)
        OnAmountChanged(1);
    else if (progress == 1 && !isReady)
        OnAmountChanged(-1);
}

void VIPCustomerBoardGameEvent::ShowPopup(Rewards rewards) {
    // The items have to reach the guest first.
    TimedCall::After(*this, 1, [this, rewards] { ProgressiveBoardGameEvent::ShowPopup(rewards); });
}

void VIPCustomerBoardGameEvent::RegisterBoard() {
    if (!_orderCustomer)
        return;
    Mode()->GetBoard().Added.Subscribe(_orderCustomer.Get(), &DefaultCustomer::OnBoardAdded);
    Mode()->GetBoard().Removed.Subscribe(_orderCustomer.Get(), &DefaultCustomer::OnBoardRemoved);
}

void VIPCustomerBoardGameEvent::UnregisterBoard() {
    // The board is reached through the mode, so without a mode there is nothing to unsubscribe
    // from.
    if (!Mode() || !_orderCustomer)
        return;
    Mode()->GetBoard().Added.Unsubscribe(_orderCustomer.Get());
    Mode()->GetBoard().Removed.Unsubscribe(_orderCustomer.Get());
}

void VIPCustomerBoardGameEvent::UnregisterCustomer() {
    if (_orderCustomer)
        _orderCustomer->TaskReady.Unsubscribe(this);
}

} // namespace Korvel::Merge
