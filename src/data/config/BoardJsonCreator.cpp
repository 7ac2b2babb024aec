/*
 * Rebuilds a board cell by cell, adding to each item the kind found in its definition. Create
 * handles the cells and decides what happens to unreadable ones, while AddType works on a single
 * item and throws if it cannot.
 */
#include "data/config/BoardJsonCreator.h"

#include "data/catalogues/ShortKeys.h"
#include "data/items/ItemData.h"
#include "framework/json/JsonEditableData.h"
#include "framework/json/JsonText.h"

namespace Korvel::Merge {

std::string BoardJsonCreator::Create(std::string_view json, const Defaults* defaults, const Dropped& dropped) {
    const JsonEditableData board(json);
    JsonEditableData typed;
    for (const std::string& cell : board.Keys()) {
        const auto item = board.GetData(cell);
        // A null cell and a malformed one both come without an item, so the raw value has to tell
        // them apart.
        if (dropped && !item && !board.BaseData()->Find(cell)->IsNull()) {
            dropped(cell, "it holds no item");
            continue;
        }
        if (item) {
            try {
                AddType(*item, defaults);
            } catch (const JsonError& error) {
                if (!dropped)
                    throw;
                dropped(cell, error.what());
                continue;
            }
        }
        // Reached without an item too, so that an empty cell keeps its key.
        typed.Add(cell, item);
    }
    return typed.JSON();
}

void BoardJsonCreator::AddType(const JsonData& item, const Defaults* defaults) {
    const auto id = item.GetString(ShortKeysManager::ToShort("ID"));
    const auto order = item.GetInt(ShortKeysManager::ToShort("Order"));
    if (!id || !order)
        throw JsonError(fmt::format("The item {:.80} lacks its chain or its level.", item.JSON()));

    // The table may have no cell for this level, or a cell holding null; both give Default.
    const auto* definition = FindCell(defaults, {*id, *order});
    const ItemType type = definition && *definition ? (*definition)->GetItemType() : ItemType::Default;
    JsonEditableData(item).AddNumber("Type", static_cast<int>(type));
}

} // namespace Korvel::Merge
