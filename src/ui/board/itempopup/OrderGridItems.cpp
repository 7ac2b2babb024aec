/*
 * Fills a grid with cells made from a prefab, either one for each level of a chain or one for each
 * product of a list. Both ways start by clearing the grid, and neither rescales it, which is left
 * to Adjust.
 */
#include "ui/board/itempopup/OrderGridItems.h"

#include "data/catalogues/ItemVisuals.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Node.h"
#include "widgets/layout/GridFitters.h"

namespace Korvel::Merge {

void OrderGridItems::Initialize(const Product& product, const ItemVisualDatas& chain) {
    Clear();
    for (int level = 0; level < chain.Count(); ++level) {
        ItemInfoCell& cell = AddCell({product.ID, level});
        cell.SetLocked(!PlayerData::Collection().HasItem(product.ID, level));
        cell.SetSelected(level == product.Order);
        // No arrow at the end of a row or of the chain: with 6 levels in rows of 4, levels 0, 1, 2
        // and 4 get one.
        cell.SetArrow((level + 1) % ChainColumns != 0 && level + 1 < chain.Count());
    }
}

void OrderGridItems::Initialize(const std::vector<Product>& products, const CellCallback& callback) {
    Clear();
    for (int index = 0; const Product& product : products) {
        ItemInfoCell& cell = AddCell(product);
        if (callback)
            callback(cell, index++);
    }
}

void OrderGridItems::Clear() {
    _items.clear();
    GetNode().DestroyChildren();
}

void OrderGridItems::Adjust() {
    _scaler->Adjust();
}

ItemInfoCell& OrderGridItems::AddCell(const Product& product) {
    ItemInfoCell& cell = _items.emplace_back(_prefab(GetNode()));
    cell.ID = product.ID;
    cell.Order = product.Order;
    // An item without visual data gets the sprite of a default ItemVisualData.
    cell.SetIcon(ItemVisualDataManager::GetItemData(product).value_or(ItemVisualData()).Sprite);
    return cell;
}

} // namespace Korvel::Merge
