/*
 * Gives administrators two shortcuts on a customer: granting one of each ordered item, or playing
 * the board towards the orders. The play works on _orders, which shrinks as FindItem sets matching
 * items aside in _foundItems. It first merges what the board already holds, then alternates
 * between tapping a producer and merging what came out, until no producer qualifies, a tap yields
 * nothing or _isStop is set. PrepareStart and PrepareEnd bracket it, switching input and item
 * animations off and on again.
 */
#include "board/customers/AdminDefaultCustomer.h"

#include "board/Board.h"
#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/items/ItemAnimation.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/CooldownObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/producers/ProducerItem.h"
#include "board/producers/ProductGenerator.h"
#include "data/config/DataService.h"
#include "data/items/MatchIDFactory.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/ItemReward.h"
#include "framework/routines/Yielders.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {
namespace {

constexpr char LockKey[] = "AdminDefaultCustomer";
constexpr float Pause = 0.1f;

// An obstacle rules a producer out unless it is a cooldown that is not active. This is stricter
// than ReserveBoardItems, which accepts an item under an inactive obstacle of whatever kind.
bool CanBeTapped(Item& producer) {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(producer);
    return !producer.Locked() && (!obstacle || (obstacle.As<CooldownObstacle>() && !obstacle->IsActive()));
}

} // namespace

void AdminDefaultCustomer::OnCreated() {
    const bool isAdmin = PlayerData::Info().IsAdmin;
    _mode = App::Get<GameMode>();
    _wiring.AddButton->GetNode().SetActive(isAdmin);
    _wiring.AddProducerButton->GetNode().SetActive(isAdmin);
    if (!isAdmin)
        return;
    _wiring.AddButton->Click.Subscribe(this, &AdminDefaultCustomer::AddButton_Click);
    _wiring.AddProducerButton->Click.Subscribe(this, &AdminDefaultCustomer::AddProducerButton_Click);
}

void AdminDefaultCustomer::AddButton_Click() {
    for (const auto& order : _wiring.Customer->OrderComponents())
        ItemReward(*order, 1).Execute(false);
}

void AdminDefaultCustomer::AddProducerButton_Click() {
    if (_wiring.Customer->IsTaskReady() || _wiring.Customer->IsCompleted())
        return;
    const auto producedFrom = DataService::Current().GetProducedFrom();
    _orders.clear();
    for (const auto& order : _wiring.Customer->OrderComponents()) {
        // An order that no producer makes is left out, so the play neither reserves items for it
        // nor merges towards it.
        if (const auto* producers = producedFrom->Find(order->ID()))
            _orders.push_back({MatchIDFactory::ToID(*order), *producers});
    }
    StartRoutine(Start());
}

Routine AdminDefaultCustomer::Start() {
    PrepareStart();
    // As a routine of its own, so that the input comes back even if it fails.
    const RoutineHandle play = StartRoutine(Play());
    co_await play;
    PrepareEnd();
}

void AdminDefaultCustomer::PrepareStart() {
    _isPlaying = true;
    _isStop = false;
    // Items left from an earlier play would otherwise stay excluded from the pairs.
    _foundItems.clear();
    App::DisabledEventSystem(LockKey);
    ItemAnimation::Disabled();
    // Merge learns its result only from this event, by way of _newItem.
    _mode->GetBoard().Added.Subscribe(this, &AdminDefaultCustomer::Board_Added);
}

void AdminDefaultCustomer::PrepareEnd() {
    // Both Start and OnDisabled end up here. The exchange lets only the first call after a start
    // go on, so input and animations are switched back once for each time they were switched off.
    if (!std::exchange(_isPlaying, false))
        return;
    App::EnabledEventSystem(LockKey);
    ItemAnimation::Enabled();
    if (_mode)
        _mode->GetBoard().Added.Unsubscribe(this);
}

void AdminDefaultCustomer::Board_Added(Board&, const BoardItemAddRemoveEventArgs& args) {
    // Merge clears _newItem before it drops, so whatever else arrives after the first item is
    // ignored.
    if (!_newItem)
        _newItem = args.Item;
}

Routine AdminDefaultCustomer::Play() {
    // What is on the board counts first, so that nothing is produced for an order it already
    // fulfils.
    ReserveBoardItems();
    co_await Match({});

    while (!_isStop) {
        const Ref<BaseProducerItem> producer = GetProducer();
        if (!producer)
            break;
        co_await Produce(producer);
        // Null means that the producer has no tap generator or that nothing came out during the
        // pause. Going on would pick the same producer again and could loop without end.
        if (!_producedItem)
            break;
        // A product that fulfils an order is set aside as it is. Any other is a candidate for
        // merging, so its own key is searched first.
        if (FindItem(_producedItem))
            _isStop = FindOtherItem();
        else
            co_await Match(MatchIDFactory::ToID(*_producedItem));
    }
}

void AdminDefaultCustomer::ReserveBoardItems() {
    for (const Ref<Item>& item : _mode->GetBoard().GetItems()) {
        const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
        if (!item->Locked() && !(obstacle && obstacle->IsActive()))
            FindItem(item);
    }
}

// An earlier order wins over a later one. With no orders left the loops find nothing, and the null
// that follows is what ends Play once everything is set aside.
Ref<BaseProducerItem> AdminDefaultCustomer::GetProducer() const {
    const Board& board = _mode->GetBoard();
    if (!board.IsAvailable(1))
        return nullptr;
    for (const OrderData& order : _orders) {
        // The list is tried from its end: for producers A, B and C, an available C is tapped
        // before B or A.
        for (auto id = order.Produced.rbegin(); id != order.Produced.rend(); ++id) {
            for (const Ref<Item>& item : board.GetProducerItems()) {
                if (const auto producer = item.As<BaseProducerItem>();
                    producer && item->ID() == *id && CanBeTapped(item))
                    return producer;
            }
        }
    }
    return nullptr;
}

Routine AdminDefaultCustomer::Produce(Ref<BaseProducerItem> producer) {
    _producedItem = nullptr;
    const Ref<TapProductGenerator> generator = producer->GetTapGenerator();
    if (!generator)
        co_return;
    // If several items come out during the pause, the last one is kept.
    generator->Executed.Subscribe(this, [this](ProductGenerator&, Item& item) { _producedItem = item; });
    generator->Create();
    co_await Yielders::Get(Pause);
    // The generator may have gone during the pause, so it is tested again. Dropping the
    // subscription matters because the next tap subscribes anew.
    if (generator)
        generator->Executed.Unsubscribe(this);
}

// The key is taken by value so that it lives in the coroutine across the waits.
Routine AdminDefaultCustomer::Match(std::string key) {
    std::vector<std::string> tried;
    while (!_isStop && !_orders.empty()) {
        const auto pair = PrepareSameItemsAndProduct(key, tried);
        if (!pair)
            break;
        Merge(*pair);
        co_await Yielders::Get(Pause);
    }
}

void AdminDefaultCustomer::Merge(const SearchItemManager::Pair& pair) {
    const auto& [first, second] = pair;
    _newItem = nullptr;
    if (second->Locked())
        second->Drop(first);
    else
        first->Drop(second);

    // A pair that did not merge would be found again for ever.
    _isStop = !_newItem || (_wiring.IsTutorialActive && _wiring.IsTutorialActive());
    // The merged item may itself be an ordered one, and is then reserved before the next search
    // could pair it.
    if (!_isStop && FindItem(_newItem))
        _isStop = FindOtherItem();
}

std::optional<SearchItemManager::Pair>
AdminDefaultCustomer::PrepareSameItemsAndProduct(const std::string& key, std::vector<std::string>& tried) const {
    // front() needs at least one order, which the loop in Match checks before each call.
    if (key.empty())
        tried.push_back(_orders.front().Key);
    if (const auto pair = FindPair(key.empty() ? tried.back() : key))
        return pair;

    const std::string other = FindKey(tried);
    if (other.empty())
        return std::nullopt;
    tried.push_back(other);
    return FindPair(other);
}

std::optional<SearchItemManager::Pair> AdminDefaultCustomer::FindPair(const std::string& key) const {
    // Items set aside for an order are kept out of the pairs, or a finished one would be merged
    // away.
    const auto isReserved = [this](Item& item) { return std::ranges::count(_foundItems, Ref<Item>(item)) > 0; };
    return _mode->GetSearchItemManager().GetAnyMatchingItems(MatchIDFactory::ToProduct(key).value().ID, false, false,
                                                             isReserved);
}

std::string AdminDefaultCustomer::FindKey(const std::vector<std::string>& tried) const {
    for (const OrderData& order : _orders) {
        if (std::ranges::any_of(tried, [&](const std::string& key) { return key != order.Key; }))
            return order.Key;
    }
    return {};
}

// One item settles one order. If the same key is ordered twice, the first match erases one entry
// and the other still waits for a second item.
bool AdminDefaultCustomer::FindItem(Item& item) {
    const auto order = std::ranges::find(_orders, item.MatchID(), &OrderData::Key);
    if (order == _orders.end())
        return false;
    _foundItems.push_back(item);
    _orders.erase(order);
    return true;
}

// Looks for a ready customer other than this one. The callers store the answer in _isStop, so the
// play gives way as soon as an item it reserves finds someone else ready to be served.
bool AdminDefaultCustomer::FindOtherItem() const {
    return std::ranges::any_of(App::Get<CustomerTaskManager>()->GetReadyCustomers(),
                               [this](const Ref<Customer>& customer) { return customer != _wiring.Customer; });
}

} // namespace Korvel::Merge
