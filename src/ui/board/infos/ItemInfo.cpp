/*
 * Composes the texts for one item and watches for that item's end. The constructor subscribes to
 * Destructed; both the event's handler and the info's own Destruct unsubscribe. The text helpers
 * accept an empty _item, which is what Destruct leaves behind.
 */
#include "ui/board/infos/ItemInfo.h"

#include "board/producers/Producer.h"
#include "board/producers/ProducerItem.h"
#include "ui/board/InfoBar.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

// _item is declared before _producerItem, so it is already set when the cast reads it.
ItemInfo::ItemInfo(Item& item) : _item(item), _producerItem(_item.As<BaseProducerItem>()) {
    Set(IsInfoButton, true);
    Set(IsNormalText, true);
    item.Destructed.Subscribe(this, &ItemInfo::Item_Destructed);
}

std::string ItemInfo::GetInfo() {
    // An item of the producer class may hold no producer, and the spawner line is then left out.
    const bool isProducing = _producerItem && _producerItem->GetProducer();
    return GetItemName() + ". " + (isProducing ? GetSpawnerLabel() : "") + GetMergeToGetNextLevel();
}

void ItemInfo::Destruct() {
    if (_item)
        _item->Destructed.Unsubscribe(this);
    _item = _producerItem = nullptr;
    Info::Destruct();
}

void ItemInfo::PrepareContent(InfoPopup& popup) {
    popup.SetProducesTitle(Localization::GetPopupInfoProduces());
    const auto producer = _producerItem ? _producerItem->GetProducer() : nullptr;
    InfoPopupManager::EnabledProducerInfo(*_item, producer ? producer->Products() : std::vector<ProductData>());
}

std::string ItemInfo::GetItemName() const {
    return _item ? Localization::GetItemNameBold(*_item) : "";
}

std::string ItemInfo::GetMergeToGetNextLevel() const {
    // An empty _item also gets the ordinary merge text.
    return _item && _item->IsMaxLevel() ? Localization::GetItemMaxLevel() : Localization::GetMergeToGetNextLevel();
}

std::string ItemInfo::GetSpawnerLabel() const {
    return _item ? Localization::GetItemSpawnerLabel(Localization::GetSpawnedItemsLabel(*_item)) : "";
}

void ItemInfo::OnItemDestructed(Item& item) {
    // _view is the bar that last showed this info and may show another by now, so only a selected
    // item clears it.
    if (item.IsSelected() && _view)
        _view->SetInfo(nullptr);
}

void ItemInfo::Item_Destructed() {
    if (!_item)
        return;
    _item->Destructed.Unsubscribe(this);
    OnItemDestructed(_item);
}

} // namespace Korvel::Merge
