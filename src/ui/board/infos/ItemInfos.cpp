/*
 * Adapts the item info to limited producers, ordinary items, boosters and currency. For ordinary
 * items the constructor decides between selling and removing, and OnShow connects just the button
 * whose flag is set. A click swaps this info for the mode that carries out the action.
 */
#include "ui/board/infos/ItemInfos.h"

#include "board/items/Item.h"
#include "board/items/Seller.h"
#include "ui/board/InfoBar.h"
#include "ui/board/InfoBarModes.h"
#include "ui/board/itempopup/InfoPopup.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void LimitedProducerItemInfo::PrepareContent(InfoPopup& popup) {
    ItemInfo::PrepareContent(popup);
    // Has to follow the base call, which sets a title of its own.
    popup.SetProducesTitle(Localization::GetPopupInfoMayContain());
}

DefaultItemInfo::DefaultItemInfo(Item& item) : ItemInfo(item) {
    // A locked item gets neither button.
    if (item.Locked())
        return;
    if (item.Sales())
        _seller = std::make_shared<Seller>(item);
    const auto* removable = dynamic_cast<IRemovable*>(&item);
    // Selling takes precedence: an item that has a seller is not offered for removal, even if it
    // is removable.
    Set(IsRemoveButton, !_seller && removable && removable->IsRemove());
    Set(IsSellButton, _seller != nullptr);
}

void DefaultItemInfo::OnShow(InfoBar& bar) {
    ItemInfo::OnShow(bar);
    if (Get(IsSellButton)) {
        bar.SellButton().Click.Subscribe(this, &DefaultItemInfo::SellButton_Click);
        bar.SellButton().Begin(_seller->ToString());
    }
    // Reads the flag and not the item, so a booster, whose constructor clears the flag, is left
    // unconnected.
    if (Get(IsRemoveButton))
        bar.RemoveButton().Click.Subscribe(this, &DefaultItemInfo::RemoveButton_Click);
}

void DefaultItemInfo::OnHide(InfoBar& bar) {
    bar.SellButton().Click.Unsubscribe(this);
    bar.RemoveButton().Click.Unsubscribe(this);
}

void DefaultItemInfo::Destruct() {
    _seller = nullptr;
    ItemInfo::Destruct();
}

// Making either mode takes the item away and so destructs this info, which then no longer knows its bar.

void DefaultItemInfo::SellButton_Click() {
    InfoBar& bar = _view;
    bar.SellButton().End();
    // The new mode takes its own share of _seller before it sells, so the seller survives when
    // Destruct resets the one here.
    bar.SetInfo(std::make_shared<SellingModeInfoBar>(*_item, _seller));
}

void DefaultItemInfo::RemoveButton_Click() {
    InfoBar& bar = _view;
    bar.SetInfo(std::make_shared<RemovedModeInfoBar>(*_item));
}

std::string BoosterItemInfo::GetInfo() {
    const std::string text = _item ? Localization::GetItemInfo(*_item) : "";
    // True for an empty text as well as for one of spaces and line breaks only, and the general
    // item text then stands in.
    const bool isBlank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    return isBlank ? ItemInfo::GetInfo() : GetItemName() + ". " + text;
}

void BoosterItemInfo::PrepareContent(InfoPopup& popup) {
    ItemInfo::PrepareContent(popup);
    popup.SetInfo(Localization::GetBoosterShopItemDescription(_item->ID()));
    popup.EnabledInfo(true);
}

// A reward named gem, for example, is shown by the sprite inline/gem.
std::string CurrencyItemInfo::GetInfo() {
    // The reward's name is not translated, so its picture stands for it.
    const std::string picture = "<sprite name=\"inline/" + _rewardName + "\">";
    return GetItemName() + ". " + Localization::GetItemCollect(_amount, picture) + " " + GetMergeToGetNextLevel();
}

} // namespace Korvel::Merge
