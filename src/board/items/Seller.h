#pragma once

#include <memory>
#include <string>

#include "data/items/Product.h"
#include "engine/core/Callback.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {

class Board;
class Item;
class Reward;

/// The sale of one item, and its undoing.
class Seller {
public:
    explicit Seller(Item& item);

    const Product& SoldProduct() const { return _product; }
    const std::shared_ptr<Reward>& Sales() const { return _sales; }

    /// Does nothing the second time. `completed` runs for each coin that reaches its counter.
    void Sale(Action completed = {});
    /// Takes the price back and puts a fresh item on the board. On a full board the sale stands, for good.
    void Undo();
    /// The info bar's offer to undo.
    std::string ToString() const;

private:
    Ref<Item> _item;
    Ref<Board> _board;
    Product _product;
    std::shared_ptr<Reward> _sales;
    Coord _coord;
    bool _isSold = false;
};

} // namespace Korvel::Merge
