/*
 * Points the player to a possible move after a pause. While the board is shown a cooldown runs,
 * and when it elapses the checks are tried in turn until one of them returns a pointer. Popups,
 * drags, finished customers and changes on the board call Remove, which drops the pointer and the
 * cooldown, or Resume, which also starts a new wait. Hints give way to a running tutorial, an open
 * popup and a drag.
 */
#include "flow/tutorials/IdleHints.h"

#include <algorithm>
#include <ranges>

#include "board/Board.h"
#include "board/customers/CustomerNotepad.h"
#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "board/customers/EarnedItemsComponent.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/mode/SearchItemManager.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/selection/BoardOrderSelectManager.h"
#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "flow/game/GameManager.h"
#include "flow/tutorials/TutorialManager.h"
#include "flow/tutorials/TutorialUtil.h"
#include "framework/dragdrop/DragAndDropManager.h"
#include "framework/time/Cooldown.h"
#include "meta/maps/MapManager.h"
#include "ui/board/inventory/InventoryButton.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

constexpr int LowEnergy = 5;

bool IsAnyPopupOpen() {
    return !PopupService::ActivePopups().empty();
}

// A producer has to be unlocked and free of obstacles, with one exception: a cooldown obstacle
// that is not active does no harm. An obstacle of another type rules the producer out even when it
// is inactive.
bool CanProduce(const Item& producer) {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(producer);
    return !producer.Locked() && (!obstacle || (obstacle->Type() == ObstacleType::Cooldown && !obstacle->IsActive()));
}

} // namespace

IdleHints::IdleHints(TutorialManager& tutorials, GameManager& manager)
    : _tutorials(tutorials), _manager(manager), _mode(manager.GameMode()), _board(_mode->GetBoard()),
      _tasks(manager.TaskManager()) {
    PopupService::AnyPopupOpened().Subscribe(this, [this] {
        if (_isBoardActive)
            Remove();
    });
    PopupService::AnyPopupClosed().Subscribe(this, [this] {
        // With several popups open, the wait starts again only when none is left.
        if (_isBoardActive && !IsAnyPopupOpen())
            Resume();
    });
    _mode->Transition().ShowCompleted.Subscribe(this, [this] {
        _isBoardActive = true;
        CreateCooldown();
    });
    _mode->Transition().HideStarted.Subscribe(this, [this] {
        // Cleared as the hiding starts, so that a popup closed during the transition does not
        // bring the hints back.
        _isBoardActive = false;
        Remove();
    });
    _tasks->CustomerDone.Subscribe(this, &IdleHints::Resume);
    // An item added or removed counts as the end of a drag: _isDrag is cleared and the wait starts
    // afresh.
    _board->Added.Subscribe(this, [this] { SetDrag(false); });
    _board->Removed.Subscribe(this, [this] { SetDrag(false); });
    _mode->GetDragAndDropManager().BeginDrag.Subscribe(this, [this] { SetDrag(true); });
    _mode->GetDragAndDropManager().EndDrag.Subscribe(this, [this] { SetDrag(false); });
}

float IdleHints::GetInterval() {
    const int level = PlayerData::Statistics().Level.Value();
    // Levels up to 8 give 3, levels 9 to 12 give 5, and from 13 on it is 10, so the hints hold
    // back longer as the player advances.
    return level < 9 ? 3 : level < 13 ? 5 : 10;
}

void IdleHints::Remove() {
    RemovePointer();
    _cooldown.reset();
}

void IdleHints::Resume() {
    // A refused call changes nothing, so a pointer or cooldown that exists stays. Otherwise the
    // old ones go first, and the wait begins again at its full length.
    if (_tutorials->IsActive() || _isDrag || !_mode->Transition().Visible())
        return;
    Remove();
    CreateCooldown();
}

void IdleHints::SetDrag(bool isDrag) {
    _isDrag = isDrag;
    isDrag ? Remove() : Resume();
}

void IdleHints::CreateCooldown() {
    // Made anew for each wait, so that the interval follows the player's present level.
    _cooldown = std::make_shared<Cooldown>(false, GetInterval());
    _cooldown->Elapsed.Subscribe(this, &IdleHints::Cooldown_Elapsed);
    _cooldown->Start();
}

void IdleHints::RemovePointer() {
    if (_pointer)
        std::exchange(_pointer, nullptr)->Destruct();
}

void IdleHints::Cooldown_Elapsed() {
    // A wait that ends here gives no hint and is not started again; that is left to a later
    // Resume.
    if (_tutorials->IsActive() || IsAnyPopupOpen())
        return;
    RemovePointer();
    // The order is the priority. On a full board, for example, a possible merge is pointed out
    // before a move to the inventory, and a producer is suggested only when the other checks have
    // returned null.
    for (const auto check : {&IdleHints::CheckNotepad, &IdleHints::CheckEarned, &IdleHints::CheckReadyCustomer,
                             &IdleHints::CheckMerge, &IdleHints::CheckBoardAvailable, &IdleHints::CheckEnergy,
                             &IdleHints::ProducerTap}) {
        _pointer = (this->*check)();
        if (_pointer)
            return;
    }
}

auto IdleHints::CheckNotepad() const -> Pointer {
    const CustomerNotepad& notepad = _manager->MapManager()->EarnedAndNotepadManager()->Notepad();
    return notepad.Visible() ? TutorialUtil::CreateTapPointer(notepad.Button().GetNode()) : nullptr;
}

auto IdleHints::CheckEarned() const -> Pointer {
    const EarnedItemsComponent& earned = _manager->MapManager()->EarnedAndNotepadManager()->EarnedItems();
    // Earned items are pointed out only while the board has room.
    return _board->IsAvailable() && earned.Visible() ? TutorialUtil::CreateTapPointer(earned.Button().GetNode()) : nullptr;
}

auto IdleHints::CheckReadyCustomer() const -> Pointer {
    const CustomerTaskManager::List ready = _tasks->GetReadyCustomers();
    return ready.empty() ? nullptr : TutorialUtil::CreateTapPointer(ready.front()->DoneButton()->GetNode());
}

auto IdleHints::CheckMerge() const -> Pointer {
    const std::vector<Ref<Item>> reserved = _mode->GetOrderSelectManager().GetItems();
    // Compares addresses and not identifiers, so another item of the same kind does not count as
    // reserved.
    const auto isReserved = [&](Item& item) { return std::find(reserved.begin(), reserved.end(), &item) != reserved.end(); };
    const auto pair = _mode->GetSearchItemManager().GetAnyMatchingItems({}, false, false, isReserved);
    if (!pair)
        return nullptr;
    return TutorialUtil::CreateMovePointer(_board->GetWorldPosition(pair->first->GetCoord()),
                                           _board->GetWorldPosition(pair->second->GetCoord()));
}

auto IdleHints::CheckBoardAvailable() const -> Pointer {
    // Makes sense only with a full board and a free inventory slot; a negative slot means that
    // there is none.
    if (_board->IsAvailable() || PlayerData::Storage().GetEmptySlot() < 0)
        return nullptr;
    const Ref<Item> item = TutorialUtil::GetStorableItem();
    if (!item)
        return nullptr;
    return TutorialUtil::CreateMovePointer(_board->GetWorldPosition(item->GetCoord()),
                                           App::Get<InventoryButton>()->GetNode().Position());
}

auto IdleHints::CheckEnergy() const -> Pointer {
    // An energy of 5 still counts as low, 6 does not.
    if (PlayerData::Currencies().Energy.Value() > LowEnergy)
        return nullptr;
    for (const std::string chain : {"Energy", "EnergyCrates"}) {
        const std::vector<Ref<Item>> items = _board->GetItems([&](Item& item) { return item.ID() == chain && !item.Locked(); });
        // The first chain with an unlocked item decides, and within it the highest order. With
        // "Energy" items of orders 1 and 3 and a crate of order 5, the pointer goes to the item of
        // order 3.
        if (!items.empty())
            return TapOn(std::ranges::max(items, {}, [](const Ref<Item>& item) { return item->Order(); }));
    }
    return nullptr;
}

auto IdleHints::ProducerTap() const -> Pointer {
    // On a full board no producer is sought; an unlocked currency item is suggested instead, if
    // there is one.
    if (_board->IsAvailable())
        return TapOn(FindProducer());
    const auto currencies = _board->GetItems([](Item& item) { return item.Type() == ItemType::Currency && !item.Locked(); });
    return currencies.empty() ? nullptr : TapOn(currencies.front());
}

auto IdleHints::TapOn(Ref<Item> item) const -> Pointer {
    // Null is allowed, since FindProducer may find nothing.
    return item ? TutorialUtil::CreateTapPointer(_board->GetWorldPosition(item->GetCoord())) : nullptr;
}

/// For the first missing item of the first customer, by preference one who has part of their order already.
Ref<Item> IdleHints::FindProducer() const {
    const CustomerTaskManager::List customers = _tasks->CustomerComponents();
    if (customers.empty())
        return nullptr;
    const auto started = std::ranges::find_if(customers, [](const Ref<Customer>& one) { return one->GetOrdersState(); });
    const Ref<DefaultCustomer> customer = (started != customers.end() ? *started : customers.front()).As<DefaultCustomer>();
    // The cast gives null for another kind of customer. The search then ends, without trying the
    // next one.
    if (!customer)
        return nullptr;
    const auto& orders = customer->OrderComponents();
    const auto missing = std::ranges::find_if(orders, [](const auto& order) { return !order->IsSelected(); });
    if (missing == orders.end())
        return nullptr;

    const std::vector<std::string> chains = DataService::Current().GetProducedFrom()->Get((*missing)->ID());
    // Goes through the chains from the last to the first: with "A" and "B" listed, any usable
    // producer of "B" is taken before one of "A". Within a chain the board's own order decides.
    for (const std::string& chain : chains | std::views::reverse) {
        for (const Ref<Item>& producer : _board->GetProducerItems()) {
            if (producer->ID() == chain && CanProduce(producer))
                return producer;
        }
    }
    return nullptr;
}

} // namespace Korvel::Merge
