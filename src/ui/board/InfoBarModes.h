#pragma once

#include "data/items/Product.h"
#include "engine/render/Sprite.h"
#include "framework/grid/Coord.h"
#include "ui/board/Info.h"

namespace Korvel::Merge {

class Item;
class Seller;

/// What the bar shows while nothing is selected.
class NormalModeInfoBar : public Info {
public:
    NormalModeInfoBar() { Set(IsNormalText, true); }
};

/// Making it sells the item. The sale can be undone for as long as it stays on the bar.
class SellingModeInfoBar : public Info {
public:
    SellingModeInfoBar(Item& item, std::shared_ptr<Seller> seller);

    void OnShow(InfoBar& bar) override;
    void OnHide(InfoBar& bar) override;

private:
    void UndoSellingButton_Click();

    Sprite _icon;
    std::shared_ptr<Seller> _seller;
};

/// The removal of one item, and its undoing. Each happens once at most.
class Wiper {
public:
    explicit Wiper(Item& item);

    void Remove();
    /// Puts a fresh item on the board. On a full board the removal stands, for good.
    void Undo();

private:
    Ref<Item> _item;
    bool _isRemove = false;
    Coord _coord;
    Product _product;
};

/// Making it removes the item. That can be undone for as long as it stays on the bar.
class RemovedModeInfoBar : public Info {
public:
    explicit RemovedModeInfoBar(Item& item);

    void OnShow(InfoBar& bar) override;
    void OnHide(InfoBar& bar) override;

private:
    void UndoRemoveButton_Click();

    Sprite _icon;
    Wiper _wiper;
};

} // namespace Korvel::Merge
