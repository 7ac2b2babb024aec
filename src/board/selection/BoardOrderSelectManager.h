#pragma once

#include <vector>

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

class Board;
class Item;
struct Product;

/// The mark under an item that a customer wants.
class BoardOrderedItem : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Image> Icon;
        Sprite NormalSprite;
        Sprite CompletedSprite;
    };

    explicit BoardOrderedItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Whether that customer can be served.
    void Complete(bool isReady) { _wiring.Icon->SetSprite(isReady ? _wiring.CompletedSprite : _wiring.NormalSprite); }

private:
    Wiring _wiring;
};

/// Marks the items that orders can use. A mark follows its item, and goes with it.
class BoardOrderSelectManager : public BaseComponent {
public:
    struct Wiring {
        Template<BoardOrderedItem> OrderedItemPrefab;
        /// It has the board's rectangle.
        Ref<Node> OrderedItemContainer;
        Ref<Merge::Board> Board;
    };

    explicit BoardOrderSelectManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Add(Item& item);
    void Remove(Item& item);
    std::vector<Ref<BoardOrderedItem>> GetOrderedItems(const Product& product) const;
    std::vector<Ref<Item>> GetItems() const { return _items.Keys(); }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    void Item_BeginDrag(Item& item);
    void Item_MoveCompleted(Item& item);
    void Item_Destructed(BaseComponent& item);

    Wiring _wiring;
    OrderedMap<Ref<Item>, Ref<BoardOrderedItem>> _items;
};

} // namespace Korvel::Merge
