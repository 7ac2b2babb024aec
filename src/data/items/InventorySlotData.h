#pragma once

#include <memory>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Consumer;
struct BoardItemData;

/// An entry of "Inventory": a slot that has to be bought, or one that shows an item. A free slot is a null entry.
struct InventorySlotData : Record {
    const FieldTable& Fields() const override;

    std::shared_ptr<BoardItemData> Item;
    std::shared_ptr<Merge::Consumer> Consumer;
};

} // namespace Korvel::Merge
