#pragma once

#include "data/items/Product.h"
#include "engine/scene/Templates.h"
#include "ui/board/itempopup/ItemInfoCell.h"

namespace Korvel::Merge {

class GridLayoutCellScaler;
struct ItemVisualDatas;

/// A grid of item cells, which are the children of its node.
class OrderGridItems : public BaseComponent {
public:
    using CellCallback = std::function<void(ItemInfoCell& cell, int index)>;

    /// Arrows join the neighbours of a chain within a row.
    static constexpr int ChainColumns = 4;

    OrderGridItems(Template<ItemInfoCell> prefab, Ref<GridLayoutCellScaler> scaler)
        : _prefab(std::move(prefab)), _scaler(scaler) {}

    const std::vector<Ref<ItemInfoCell>>& Items() const { return _items; }
    GridLayoutCellScaler& Scaler() const { return _scaler; }

    /// The product's whole chain, as far as the player has discovered it.
    void Initialize(const Product& product, const ItemVisualDatas& chain);
    void Initialize(const std::vector<Product>& products, const CellCallback& callback = {});
    void Clear();
    void Adjust();

private:
    ItemInfoCell& AddCell(const Product& product);

    Template<ItemInfoCell> _prefab;
    Ref<GridLayoutCellScaler> _scaler;
    std::vector<Ref<ItemInfoCell>> _items;
};

} // namespace Korvel::Merge
