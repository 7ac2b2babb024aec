/*
 * Blocks a producer until a particular item is brought to it, and supplies the match rule that
 * accepts that item. On initialization the obstacle locks production, registers the rule for its
 * item's chain and watches the board, pulsing its sign while the wanted item is there. A match
 * then reaches ItemObstacleMatchExecutor, which runs the booster; that calls Remove, which ends
 * the watch and unlocks the producer. The obstacle is not destructed by this, only marked as
 * completed.
 */
#include "board/obstacles/ItemObstacle.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/INotificationCommand.h"
#include "board/items/Item.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/BoosterManager.h"
#include "data/items/MatchIDFactory.h"
#include "framework/services/VibrationService.h"
#include "widgets/effects/ParticleManager.h"
#include "widgets/tweeners/TweenerComponent.h"

namespace Korvel::Merge {

namespace {

// The order of the arguments counts: the first item must carry the obstacle and the second must be
// the wanted one.
bool IsDelivery(Item& item, Item& other) {
    const Ref<ItemObstacle> obstacle = ItemObstacleBooster::GetObstacle(item);
    return obstacle && obstacle->Wants(other);
}

} // namespace

std::shared_ptr<ObstacleData> ItemObstacle::GetData() const {
    auto record = std::make_shared<ItemObstacleData>();
    record->ID = _wanted.ID;
    record->Order = _wanted.Order;
    record->Completed = _completed;
    return record;
}

void ItemObstacle::Load(const ObstacleData& record) {
    const auto& sign = dynamic_cast<const ItemObstacleData&>(record);
    _wanted = sign;
    _completed = sign.Completed.value_or(false);
}

// This is the item that carries the obstacle, not the one that it wants.
Ref<Item> ItemObstacle::SearchedItem() {
    return GetItem();
}

std::optional<Product> ItemObstacle::GetProduct() const {
    return _completed ? std::nullopt : std::optional(_wanted);
}

// A completed obstacle wants nothing, so its item falls back to the default match rule.
bool ItemObstacle::Wants(const Item& item) const {
    return !_completed && item.MatchID() == MatchIDFactory::ToID(_wanted);
}

void ItemObstacle::OnInitialize() {
    _wiring.Icon->SetSprite(ItemVisualDataManager::GetItemData(_wanted).value_or(ItemVisualData()).Sprite);
    _wiring.FadeTweener->GetNode().SetActive(true);
    // The board is scanned once the mode is initialized; before that, the scan waits for the
    // event.
    if (const Ref<GameMode> mode = GameMode::Current(); mode->IsInitialized())
        WatchBoard();
    else
        mode->Initialized.Subscribe(this, &ItemObstacle::WatchBoard);

    SetActive(true);
    ReplaceNotificationCommand(std::make_shared<ItemObstacleNotificationCommand>(_wanted));
    ReplaceInfo();
    LockProduction(true);
    // A record that is already completed is set up like an open one here, and OnStart then undoes
    // it through Remove.
    MatchExecuterManager::AddExecutor(GetItem().ID(), RulesOfChain());
}

/// A new table replaces the chain's old one, so it holds the levels of the chain's other open obstacles as well;
/// without them a second obstacle on the chain would leave the first one's item with the default rule.
MatchExecuterManager::RuleTable ItemObstacle::RulesOfChain() const {
    MatchExecuterManager::RuleTable rules{{GetItem().Order(), std::make_shared<ItemObstacleMatchExecutor>()}};
    for (const Ref<ItemObstacle>& obstacle : ObstacleManager::GetObstacles<ItemObstacle>()) {
        // With this obstacle at order 5 and another open one on the chain at order 6, the table
        // gets rules for 5 and 6. A third at order 5 adds nothing, because try_emplace keeps the
        // entry that is there.
        if (!obstacle->Completed() && obstacle->GetItem().ID() == GetItem().ID())
            rules.try_emplace(obstacle->GetItem().Order(), std::make_shared<ItemObstacleMatchExecutor>());
    }
    return rules;
}

void ItemObstacle::OnStart() {
    Obstacle::OnStart();
    if (_completed)
        Remove();
}

void ItemObstacle::Remove() {
    Complete();
    GiveBack();
    LockProduction(false);
    Pulse(false);
    _wiring.FadeTweener->GetNode().SetActive(false);
    OnUpdated();
}

void ItemObstacle::Complete() {
    // The flag is set before the check below, which would otherwise find this obstacle open and
    // keep the executor.
    _completed = true;
    SetActive(false);
    GetBoard().Added.Unsubscribe(this);
    GetBoard().Removed.Unsubscribe(this);
    GameMode::Current()->Initialized.Unsubscribe(this);
    const auto isCompleted = [](const Ref<ItemObstacle>& obstacle) { return obstacle->Completed(); };
    if (std::ranges::all_of(ObstacleManager::GetObstacles<ItemObstacle>(), isCompleted))
        MatchExecuterManager::RemoveExecutor(GetItem().ID());
}

void ItemObstacle::WatchBoard() {
    GetBoard().Added.Subscribe(this, &ItemObstacle::Board_Added);
    GetBoard().Removed.Subscribe(this, &ItemObstacle::Board_Removed);
    // Added reports later arrivals only, so the items that are already on the board need a scan of
    // their own.
    Pulse(IsWantedItemPresent());
}

void ItemObstacle::Pulse(bool isOn) {
    if (!isOn)
        _wiring.FadeTweener->Stop();
    else if (!_wiring.FadeTweener->IsPlaying())
        _wiring.FadeTweener->Play();
}

bool ItemObstacle::IsWantedItemPresent() const {
    // Locked items do not count, such as one that is still under a cover.
    return !GetBoard().GetItems([this](Item& item) { return Wants(item) && !item.Locked(); }).empty();
}

void ItemObstacle::Board_Added(Board&, const BoardItemAddRemoveEventArgs& args) {
    if (Wants(args.Item))
        Pulse(true);
}

void ItemObstacle::Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args) {
    // An item that is back in its pool has lost its match key, but still knows what it was.
    if (_wanted == Product(args.Item))
        Pulse(IsWantedItemPresent());
}

bool ItemObstacleMatchExecutor::IsSame(Item& item, Item& other) const {
    return IsDelivery(item, other) || DefaultMatchExecutor::IsSame(item, other);
}

MatchExecutor::Items ItemObstacleMatchExecutor::Execute(Item& item, Item& other) {
    if (!IsDelivery(item, other))
        return DefaultMatchExecutor::Execute(item, other);

    Board& board = item.GetBoard();
    const Coord coord = CellUnder(item);
    // Completing the obstacle first ends its subscription to Removed, so taking the delivered item
    // off the board does not set off another scan.
    BoosterManager::GetBooster<ItemObstacleBooster>()->Execute(item);
    board.RemoveItem(other, true);
    board.UpdateItemCoord(item, coord, true);
    ParticleManager::Create("Merge", board.GetWorldPosition(coord));
    PlayAudio(AudioType::ItemBooster, 0);
    VibrationService::Current().Selection();
    // The producer itself is the result, since a delivery uses up the other item and creates no
    // new one.
    return {item};
}

} // namespace Korvel::Merge
