#pragma once

#include <string>

#include "data/items/Product.h"

namespace Korvel::Merge {

/// The configuration tables. A value's name is the table's key in the title data, and the name of its shipped file.
enum class Table {
    LevelRewards,
    Maps,
    Board,
    Cooldowns,
    Defaults,
    Sales,
    Duplicates,
    CurrencyRewards,
    Producers,
    MergeRewards,
    Tasks,
    ExtraTasks,
    LevelRamp,
    Inventory,
    Rules,
    Stores,
    Settings,
    Events,
    Currencies,
    Shops,
    Values,
    TitleSettings,
    Names,
};

/// The text of a table as it was shipped with the game. Throws if the file is missing.
std::string ReadShippedTable(Table table);

/// A table with a cell for each chain and level that it has something to say about.
template <class Cell>
using ItemTable = OrderedMap<std::string, OrderedMap<int, Cell>>;

/// Null if there is no table or no such cell.
template <class Cell>
const Cell* FindCell(const ItemTable<Cell>* table, const Product& product) {
    const auto* levels = table ? table->Find(product.ID) : nullptr;
    return levels ? levels->Find(product.Order) : nullptr;
}

} // namespace Korvel::Merge
