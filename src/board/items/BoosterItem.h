#pragma once

#include <vector>

#include "board/items/Item.h"

namespace Korvel::Merge {

/// A joker, a splitter or a card. While it is dragged, the items that it cannot be used on fade.
class BoosterItem : public Item, public IRemovable {
public:
    /// The shine plays on the last level of a chain.
    BoosterItem(Ref<BoardItemView> view, Ref<Component> shiny) : Item(view), _shiny(shiny) {}

    ItemType Type() const override { return ItemType::Booster; }
    bool IsRemove() const override { return true; }
    void Initialize(Board& board) override;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnResetDrag() override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void PrepareLastItem() override {}
    void Release() override;
    void RestoreFaded();

    Ref<Component> _shiny;
    std::vector<Ref<Item>> _faded;
};

} // namespace Korvel::Merge
