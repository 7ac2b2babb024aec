/*
 * Keeps the merge rules by chain and level, and turns a drop on the board into a merge, a swap or
 * a return to the old cell. A drop that IsSame accepts is only announced through Matched; the
 * listener calls Execute to carry it out. Rules, board and item factory live in one shared state
 * that Initialize fills.
 */
#include "board/merging/MatchExecuterManager.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/merging/BoosterMatchExecutors.h"
#include "board/powerups/PowerUpManager.h"
#include "data/items/MatchIDFactory.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge::MatchExecuterManager {

namespace {

struct State {
    Event<Item&, Item&> Matched;
    std::map<std::string, RuleTable> Executors;
    // Get hands out this one instance for items without a rule, and Contains recognizes it by its
    // address.
    std::shared_ptr<MatchExecutor> Default = std::make_shared<DefaultMatchExecutor>();
    Ref<Merge::Board> Board;
    ItemFactory Items;
};

Static<State> state;

template <class Card>
RuleTable CardRules() {
    // The number is the count of uses that a card gives: 2 at level 0, 5 at level 1 and 12 at
    // level 2.
    return {{0, std::make_shared<Card>(2)}, {1, std::make_shared<Card>(5)}, {2, std::make_shared<Card>(12)}};
}

void Board_ItemDropped(Board& board, Item& target, Item& dragged) {
    if (IsSame(target, dragged)) {
        // With both nodes in one place, CellUnder finds the target's cell for either item, so a
        // rule need not know which one was dragged.
        dragged.GetNode().SetLocalPosition(target.GetNode().LocalPosition());
        state->Matched.Raise(target, dragged);
    } else if (target.Locked()) {
        // A locked target cannot change places, so the dragged item goes back to its own cell.
        board.UpdateItemCoord(dragged, dragged.GetCoord(), true);
    } else {
        board.Swap(target, dragged);
    }
}

} // namespace

Event<Item&, Item&>& Matched() {
    return state->Matched;
}

void Initialize(Board& board, ItemFactory items) {
    const auto piece = std::make_shared<SplitterPieceMatchExecutor>();
    // The assignment drops rules that AddExecutor put in earlier, so additional chains have to be
    // added after this call.
    state->Executors = {
        {"Jokers", {{3, std::make_shared<JokerMatchExecutor>()}}},
        {"Splitters", {{0, piece}, {1, piece}, {2, std::make_shared<SplitterMatchExecutor>()}}},
        {"ProducerCards", CardRules<ProducerCardMatchExecutor>()},
        {"CrateCards", CardRules<CrateCardMatchExecutor>()},
    };
    state->Board = board;
    state->Items = std::move(items);
    board.ItemDropped.Subscribe(Board_ItemDropped);
}

void Reset() {
    // Only the subscription ends here; the rules, the factory and the board reference stay as they
    // are.
    if (state->Board)
        state->Board->ItemDropped.Unsubscribe(Board_ItemDropped);
}

Ref<Item> CreateItem(const Product& product) {
    if (!state->Items)
        throw std::logic_error("No board is merging, so no item can be made for " + MatchIDFactory::ToID(product));
    return state->Items(product);
}

void AddExecutor(const std::string& id, const RuleTable& table) {
    state->Executors[id] = table;
}

void RemoveExecutor(const std::string& id) {
    state->Executors.erase(id);
}

bool Contains(const Product& product) {
    // A chain with a table still gives false for a level that the table leaves out.
    return Get(product) != state->Default;
}

std::shared_ptr<MatchExecutor> Get(const Product& product) {
    const auto chain = state->Executors.find(product.ID);
    if (chain == state->Executors.end())
        return state->Default;
    const auto rule = chain->second.find(product.Order);
    return rule == chain->second.end() ? state->Default : rule->second;
}

bool IsSame(Item& item, Item& other) {
    const MatchExecutor& first = *Get(item);
    const MatchExecutor& second = *Get(other);
    // Two boosters merge only under the same class of rule; a joker, for example, does not raise a
    // card.
    if (item.Type() == ItemType::Booster && other.Type() == ItemType::Booster && typeid(first) != typeid(second))
        return false;
    const Ref<PowerUp> firstPowerUp = PowerUpManager::GetPowerUp(item);
    const Ref<PowerUp> secondPowerUp = PowerUpManager::GetPowerUp(other);
    // A merge unites the power-ups of both items, which is not attempted for two different kinds.
    if (firstPowerUp && secondPowerUp && firstPowerUp->Type() != secondPowerUp->Type())
        return false;
    // Each rule gets its own item first, and one acceptance is enough, so a booster works both as
    // target and as dragged item.
    return first.IsSame(item, other) || second.IsSame(other, item);
}

/// Only a rule that accepted the pair may run: the other item's rule would treat it as a pair that it is not.
MatchExecutor::Items Execute(Item& target, Item& dragged) {
    const std::shared_ptr<MatchExecutor> rule = Get(target);
    // The target's rule goes first if both would accept. The dragged item's rule runs without
    // being asked again, so call this only for a pair that IsSame accepted.
    return rule->IsSame(target, dragged) ? rule->Execute(target, dragged) : Get(dragged)->Execute(dragged, target);
}

} // namespace Korvel::Merge::MatchExecuterManager
