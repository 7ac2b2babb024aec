#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/items/Product.h"
#include "engine/core/Ref.h"

namespace Korvel::Merge {
class Board;
class Item;
} // namespace Korvel::Merge

namespace Korvel::Drive {

/// What a sensible player would think of doing on the board as it now stands. It only looks; the Bot acts.
class BoardPlan {
public:
    using ItemRef = Ref<Merge::Item>;

    struct Merger {
        ItemRef Dragged;
        ItemRef Target;
    };

    /// The orders come in the order in which they are to be worked on.
    BoardPlan(const Merge::Board& board, std::vector<Merge::Product> orders);

    int FreeCells() const { return _freeCells; }
    bool IsCramped() const { return _freeCells <= 2; }

    std::optional<Merger> FindMerger() const;
    /// A currency item that is worth collecting now.
    ItemRef FindCollectable() const;
    /// A crate that opens for nothing.
    ItemRef FindGift() const;
    /// A crate whose lock could be started.
    ItemRef FindLocked() const;
    /// A producer that is ready and brings an order nearer. It may want energy that the player does not have.
    ItemRef FindProducer(bool hasEnergy) const;
    /// A ready producer that the taps left in it use up, or turn back into an item that can be sold.
    ItemRef FindDrainable(bool hasEnergy) const;
    /// What would be missed least, first.
    std::vector<ItemRef> Spares() const;

private:
    int Ordered(const Merge::Product& product) const;
    int HighestOrdered(const std::string& chain) const;
    int Owned(const Merge::Product& product) const;
    bool IsShortOf(const std::string& chain, std::size_t orderCount) const;
    bool IsWorthMerging(Merge::Item& dragged, Merge::Item& target) const;
    ItemRef FindSourceOf(const std::string& chain, bool hasEnergy, int depth) const;

    std::vector<ItemRef> _items;
    /// Those that the player can pick up.
    std::vector<ItemRef> _free;
    std::vector<Merge::Product> _orders;
    int _freeCells;
};

} // namespace Korvel::Drive
