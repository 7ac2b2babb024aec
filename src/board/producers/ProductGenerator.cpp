/*
 * Turns taps and board changes into products. Each generator first asks the producer's consumer
 * for the price, whose answer comes through a callback, perhaps after a video, so the room is
 * checked again there before GenerateProduct draws, places and reports the product. The tap
 * generator chooses its cell after the payment, while the one that fills the neighbouring cells
 * chooses it a frame after a board event and before the payment. Initialize comes first, since it
 * sets the item through which the board, the table and the consumer are reached.
 */
#include "board/producers/ProductGenerator.h"

#include "board/Board.h"
#include "board/items/INotificationCommand.h"
#include "board/items/ItemManager.h"
#include "board/mode/GameMode.h"
#include "board/producers/ItemCooldownComponent.h"
#include "board/producers/Producer.h"
#include "board/producers/ProducerItem.h"
#include "data/analytics/AnalyticsTracker.h"
#include "framework/core/Debugger.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

// Every type other than Around gets the tap generator.
std::shared_ptr<ProductGenerator> ProductGenerator::Make(ProductGeneratorType type) {
    if (type == ProductGeneratorType::Around)
        return std::make_shared<AroundProductGenerator>();
    return std::make_shared<TapProductGenerator>();
}

Ref<Item> ProductGenerator::CreateItem(Vector2 position, const Product& product) {
    const Ref<Item> item = ItemManager::CreateFromProduct(product);
    item->GetNode().SetPosition(position);
    return item;
}

// The obstacle events go through virtual methods, so a subclass reacts by overriding them and
// needs no subscription of its own.
void ProductGenerator::Initialize(BaseProducerItem& item) {
    _item = item;
    item.ObstacleAdded.Subscribe(this, [this](Item&, Obstacle& obstacle) { OnObstacleAdded(obstacle); });
    item.ObstacleRemoved.Subscribe(this, [this](Item&, Obstacle& obstacle) { OnObstacleRemoved(obstacle); });
}

BaseProducerItem& ProductGenerator::GetItem() const {
    return _item;
}

Board& ProductGenerator::GetBoard() const {
    return _item->GetBoard();
}

// The producer's own answer is virtual: one that must be charged refuses here until it is loaded.
bool ProductGenerator::IsAvailable() const {
    return _item->IsAvailableToProduce() && _item->GetConsumer().IsAvailable();
}

Product ProductGenerator::GetProductToSpawn() {
    return _item->GetProducer()->GetRandomData();
}

void ProductGenerator::GenerateProduct(Coord coord) {
    // The last product may send the producer back to its pool, and this generator with it.
    const auto self = KeepAlive();
    // Price and board are fetched while the producer is surely still in this life, because both
    // are used after steps that may end it.
    const auto price = _item->GetConsumer().GetConsumer();
    Board& board = GetBoard();

    // Drawn before the cooldown or the board is touched, so an empty table throws with both
    // unchanged.
    const Product product = GetProductToSpawn();
    Debugger::Log("Spawned : " + product.ID);
    const Ref<Item> item = CreateItem(_item->Position(), product);
    _item->GetCooldown().Execute();
    // When the product goes into the producer's own cell, the producer has to leave first, or the
    // cell would be taken.
    if (board.GetItem(coord) == _item)
        board.EjectItem(*_item);
    board.AddItem(coord, *item, true, false, true);
    OnExecuted(*item);
    AnalyticsTracker::Current().OnItemProduced(product, *price);
}

void TapProductGenerator::Initialize(BaseProducerItem& item) {
    ProductGenerator::Initialize(item);
    item.Up.Subscribe(this, &TapProductGenerator::Item_Up);
}

bool TapProductGenerator::IsAvailable() const {
    return ProductGenerator::IsAvailable() && GetItem().IsSelected();
}

// Availability is asked here and not in Create, so a direct call of Create does not depend on the
// selection.
void TapProductGenerator::Item_Up() {
    if (IsAvailable())
        Create();
}

// Room is checked before the price is asked, so that a full board costs the player nothing.
// WhileAlive drops an answer that arrives after Destruct.
void TapProductGenerator::Create() {
    if (CheckRoom() && GetItem().GetProducer())
        GetItem().GetConsumer().Execute(WhileAlive(this, &TapProductGenerator::Consumer_Executed),
                                        WhileAlive(this, &TapProductGenerator::Consumer_NonExecuted));
}

Coord TapProductGenerator::FindCoord() const {
    return TargetCoord ? *TargetCoord : GetBoard().GetEmptyCoord(GetItem().GetCoord());
}

// A target on the producer's own cell has room even on a full board, since GenerateProduct takes
// the producer off first. An unset target equals no cell and leaves the question to the board.
bool TapProductGenerator::CheckRoom() {
    if (TargetCoord == GetItem().GetCoord() || GetBoard().IsAvailable())
        return true;
    GameModeAudioService::PlayOneShot(AudioType::BoardFull);
    MergeNotificationService::ShowRedNotification(GetItem().Position(), Localization::GetFloatingTextBoardFull());
    OnNonExecuted();
    return false;
}

void TapProductGenerator::Consumer_Executed(bool isPaid) {
    // The board may have filled up while a video played.
    if (!isPaid || !CheckRoom())
        return;
    // Copied beforehand, so that the error report can still name the producer if the failure comes
    // after it has gone back to its pool.
    const Product producer = GetItem();
    try {
        GenerateProduct(FindCoord());
        GameModeAudioService::PlayOneShot(AudioType::Produce);
    } catch (const std::exception& error) {
        Debugger::LogError(error.what());
        AnalyticsTracker::Current().OnTapProductGeneratorException(producer, GetItem().IsInitialized(),
                                                                   GetItem().IsDestroyed());
    }
}

void TapProductGenerator::Consumer_NonExecuted() {
    OnNonExecuted();
    GameModeAudioService::PlayOneShot(AudioType::ButtonTap);
    GetItem().GetConsumer().ShowPopup();
}

// The base call comes first because GetBoard reads the item it stores. The board and the game mode
// can outlive this generator's life, so Destruct has to end these subscriptions.
void AroundProductGenerator::Initialize(BaseProducerItem& item) {
    ProductGenerator::Initialize(item);
    GetBoard().Added.Subscribe(this, &AroundProductGenerator::Board_Added);
    GetBoard().Removed.Subscribe(this, &AroundProductGenerator::Board_Removed);
    GetBoard().CoordChanged.Subscribe(this, &AroundProductGenerator::Execute);
    GameMode::Current()->Matched.Subscribe(this, &AroundProductGenerator::Execute);
}

// An item that arrives through a match is passed over, as Matched calls Execute too. The
// producer's own arrival counts in either case.
void AroundProductGenerator::Board_Added(Board&, const BoardItemAddRemoveEventArgs& args) {
    if (!args.IsMatched || &args.Item == &GetItem())
        Execute();
}

void AroundProductGenerator::Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args) {
    if (!args.IsMatched)
        Execute();
}

void AroundProductGenerator::Execute() {
    // Events raised while the board is still being set up start nothing.
    if (!GetBoard().IsInitialized() || !GetItem().GetProducer())
        return;
    // Replacing the waiting routine leaves a single one: three events in a frame lead to one
    // attempt.
    _pending.Stop();
    _pending = Routines::Start(*this, ProduceNextFrame());
}

Routine AroundProductGenerator::ProduceNextFrame() {
    co_await Wait::NextFrame();
    // The cells are looked up after the wait, when the changes of the last frame are done. One run
    // uses only the first free cell; the next cell needs another Execute.
    if (const std::vector<Coord> free = GetAroundCoords(); !free.empty())
        Produce(free.front());
}

// For a producer at (3, 3) the order is (2, 2), (2, 3), (2, 4), (3, 2), (3, 4), and then the
// column x = 4. The grid is asked first, so a cell outside it is never looked up on the board.
std::vector<Coord> AroundProductGenerator::GetAroundCoords() const {
    std::vector<Coord> free;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            const Coord coord = GetItem().GetCoord() + Coord{x, y};
            if ((x != 0 || y != 0) && GetBoard().GetGrid().IsValid(coord) && GetBoard().IsEmpty(coord))
                free.push_back(coord);
        }
    }
    return free;
}

void AroundProductGenerator::Produce(Coord coord) {
    if (!IsAvailable())
        return;
    // The cell is captured by value and stays the one chosen before the payment; if it has been
    // taken, no other is tried.
    GetItem().GetConsumer().Execute(WhileAlive(this, [this, coord](bool isPaid) {
        // The cell may have been taken while a video played.
        if (isPaid && GetBoard().IsEmpty(coord))
            GenerateProduct(coord);
        else
            OnNonExecuted();
    }));
}

} // namespace Korvel::Merge
