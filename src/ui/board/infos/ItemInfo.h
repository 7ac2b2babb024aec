#pragma once

#include "ui/board/Info.h"

namespace Korvel::Merge {

class BaseProducerItem;
class InfoPopup;
class Item;

/// What the info bar and the item popup say of an item on the board.
class ItemInfo : public Info {
public:
    std::string GetInfo() override;
    void Destruct() override;
    /// Adds to the popup that has been prepared for the item.
    virtual void PrepareContent(InfoPopup& popup);

protected:
    explicit ItemInfo(Item& item);

    virtual std::string GetItemName() const;
    std::string GetMergeToGetNextLevel() const;
    std::string GetSpawnerLabel() const;
    virtual void OnItemDestructed(Item& item);

    Ref<Item> _item;

private:
    void Item_Destructed();

    Ref<BaseProducerItem> _producerItem;
};

} // namespace Korvel::Merge
