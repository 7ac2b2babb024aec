/*
 * Holds the merge rules of the booster items: joker, splitter, splitter pieces and the cards that
 * give producers extra uses. In each rule IsSame judges a pair without changing it, and Execute
 * then carries the merge out on the board. Execute repeats few of the checks, so it relies on
 * IsSame having accepted the same pair in the same order. New items come from
 * MatchExecuterManager's factory, and the power-ups of cards go through PowerUpManager.
 */
#include "board/merging/BoosterMatchExecutors.h"

#include "board/Board.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/obstacles/LockedObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/powerups/PowerUpManager.h"
#include "board/producers/Producer.h"
#include "board/producers/ProducerItem.h"
#include "data/config/DataService.h"
#include "data/items/PowerUpData.h"
#include "framework/services/VibrationService.h"

namespace Korvel::Merge {

namespace {

// The level of a whole splitter; MatchExecuterManager registers SplitterMatchExecutor for this
// same level and the piece rule for levels 0 and 1.
constexpr int WholeSplitter = 2;

template <class Rule>
bool HasRule(Item& item) {
    return dynamic_cast<const Rule*>(MatchExecuterManager::Get(item).get()) != nullptr;
}

bool IsHeldBack(Item& item) {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
    const Ref<LockedObstacle> lock = obstacle.As<LockedObstacle>();
    // A lock holds the item back until it is completed, even while inactive; an obstacle of
    // another kind does so only while active.
    return (obstacle && obstacle->IsActive()) || (lock && !lock->Completed());
}

} // namespace

bool JokerMatchExecutor::IsSame(Item& joker, Item& other) const {
    const auto producers = DataService::Current().GetProducers();
    // The inherited Execute builds its result from the other item's chain and level, so a joker
    // used on a level 2 item yields level 3 of that item's chain. Without a producer table,
    // IsProducer alone keeps producers out.
    return &other != &joker && joker.IsMaxLevel() && !other.IsMaxLevel() && !other.MergeLocked() &&
           !other.IsProducer() && !(producers && producers->Contains(other.ID()));
}

bool SplitterMatchExecutor::IsSame(Item& splitter, Item& other) const {
    if (HasRule<SplitterPieceMatchExecutor>(other) || HasRule<JokerMatchExecutor>(other) ||
        (HasRule<SplitterMatchExecutor>(other) && other.IsMaxLevel()))
        return false;
    // Level 0 is refused because Execute makes items of one level less, and there is none below
    // it.
    return &other != &splitter && splitter.IsMaxLevel() && !other.Locked() && !other.MergeLocked() &&
           other.Order() > 0 && !other.IsProducer();
}

MatchExecutor::Items SplitterMatchExecutor::Execute(Item& splitter, Item& other) {
    Board& board = splitter.GetBoard();
    // Splitting a level 4 item gives two of level 3.
    const BoardItemData half(other.ID(), other.Order() - 1);
    // Cells and position are read while both items are still on the board. The first half takes
    // the split item's cell and the second the splitter's, and both start out from the splitter's
    // position.
    const Coord cells[]{other.GetCoord(), splitter.GetCoord()};
    const Vector2 position = splitter.Position();
    board.RemoveItem(splitter, true);
    board.RemoveItem(other, true);

    const Items halves{MatchExecuterManager::CreateItem(half), MatchExecuterManager::CreateItem(half)};
    for (std::size_t index = 0; index < halves.size(); ++index) {
        halves[index]->GetNode().SetPosition(position);
        board.AddItem(cells[index], halves[index], true);
    }
    PlayAudio(AudioType::Splitter, half.Order - 1);
    return halves;
}

bool SplitterPieceMatchExecutor::IsSame(Item& piece, Item& other) const {
    // A sum of 1 means one piece of level 0 and one of level 1; two equal pieces give 0 or 2 and
    // are refused.
    return !HasRule<SplitterMatchExecutor>(other) && other.ID() == piece.ID() && !other.IsMaxLevel() &&
           piece.Order() + other.Order() == 1 && !piece.MergeLocked() && !other.MergeLocked();
}

MatchExecutor::Items SplitterPieceMatchExecutor::Execute(Item& piece, Item& other) {
    const Ref<Item> splitter = Join(piece, other, {other.ID(), WholeSplitter});
    Celebrate(splitter);
    return {splitter};
}

bool CardBoosterMatchExecutor::IsSame(Item& card, Item& other) const {
    // Within one chain the default rule has the last word: two cards of different levels are
    // refused and do not go on to the producer test.
    return other.ID() == card.ID() ? DefaultMatchExecutor::IsSame(card, other) : IsSameForExtendedUsage(card, other);
}

MatchExecutor::Items CardBoosterMatchExecutor::Execute(Item& card, Item& other) {
    if (other.ID() == card.ID())
        return DefaultMatchExecutor::Execute(card, other);

    // Read before the card is removed. A drop puts both nodes on the target's position, so the
    // producer ends up in the target's cell whichever of the two was dragged.
    const Coord cell = CellUnder(card);
    const Ref<PowerUp> previous = PowerUpManager::GetPowerUp(other);
    const Ref<ExtendedUsagePowerUp> uses = previous.As<ExtendedUsagePowerUp>();
    // Earlier uses are carried over: a count of 3 plus a card of 5 becomes 8. The old power-up is
    // removed first, so the new one replaces it and does not stand beside it.
    const int previousCount = uses ? uses->Count() : 0;
    if (previous)
        previous->Remove();
    AddPowerUp(other, previousCount);

    // The card leaves before the producer moves, because the card may be what occupies that cell.
    other.GetBoard().RemoveItem(card, true);
    other.GetBoard().UpdateItemCoord(other, cell, true);
    PlayAudio(AudioType::ItemBooster, 0);
    VibrationService::Current().Selection();
    return {other};
}

bool CardBoosterMatchExecutor::IsSameForExtendedUsage(Item&, Item& other) const {
    auto* producer = dynamic_cast<BaseProducerItem*>(&other);
    if (!producer || !producer->GetProducer() || producer->GetProducer()->Products().empty() || other.Locked() ||
        IsHeldBack(other))
        return false;
    // A progressive producer is merge-locked for as long as it is charging.
    if (other.MergeLocked() && other.Type() == ItemType::Producer)
        return false;
    const Ref<PowerUp> powerUp = PowerUpManager::GetPowerUp(other);
    // Execute removes whatever power-up it finds, so a producer with one of another kind is
    // refused here and keeps it.
    return !powerUp || powerUp->Type() == PowerUpType::ExtendedUsage;
}

void CardBoosterMatchExecutor::AddPowerUp(Item& item, int previousCount) const {
    PowerUpManager::Add(ExtendedUsagePowerUpData(previousCount + _count), item);
}

bool ProducerCardMatchExecutor::IsSameForExtendedUsage(Item& card, Item& other) const {
    // Crates are left to CrateCardMatchExecutor, whose test is the exact opposite, so no producer
    // accepts both sorts of card.
    return CardBoosterMatchExecutor::IsSameForExtendedUsage(card, other) && !DataService::Current().IsCrate(other.ID());
}

bool CrateCardMatchExecutor::IsSameForExtendedUsage(Item& card, Item& other) const {
    return CardBoosterMatchExecutor::IsSameForExtendedUsage(card, other) && DataService::Current().IsCrate(other.ID());
}

} // namespace Korvel::Merge
