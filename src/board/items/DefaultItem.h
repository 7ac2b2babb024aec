#pragma once

#include "board/items/Item.h"

namespace Korvel::Merge {

/// An item that does nothing but merge.
class DefaultItem : public Item, public IRemovable {
public:
    using Item::Item;

    ItemType Type() const override { return ItemType::Default; }
    /// Tools are kept, and so are the parts of a producer that would last for ever.
    bool IsRemove() const override;
};

} // namespace Korvel::Merge
