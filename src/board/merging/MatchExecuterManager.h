#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/merging/MatchExecutor.h"
#include "engine/core/Event.h"

namespace Korvel::Merge {

struct Product;

/// Decides what happens when one item is dropped on another: a merge, a swap, or nothing.
namespace MatchExecuterManager {

/// The rules of one chain, by level.
using RuleTable = std::map<int, std::shared_ptr<MatchExecutor>>;
/// Makes a live item of the board, not yet in a cell, from a product or a complete record.
using ItemFactory = std::function<Ref<Item>(const Product&)>;

/// A drop was accepted: the target, and the dragged item. The game mode then calls Execute.
Event<Item&, Item&>& Matched();

/// Handles the drops on this board, and makes what the rules yield with the factory.
void Initialize(Board& board, ItemFactory items);
/// Stops handling the board's drops.
void Reset();

/// Replaces every rule that the chain had, so that the levels missing from the table take the default rule.
void AddExecutor(const std::string& id, const RuleTable& table);
void RemoveExecutor(const std::string& id);
bool Contains(const Product& product);
/// An item of the board from the factory that it was given. Throws before Initialize.
Ref<Item> CreateItem(const Product& product);
/// The default rule for an item that has none of its own.
std::shared_ptr<MatchExecutor> Get(const Product& product);

/// The one test of whether two items merge, for drops, highlights and hints alike.
bool IsSame(Item& item, Item& other);
MatchExecutor::Items Execute(Item& target, Item& dragged);

} // namespace MatchExecuterManager

} // namespace Korvel::Merge
