/*
 * Picks the kind of Info that fits an item or obstacle, and keeps the bar in step with the board's
 * selection. Board events set _item, the one item whose InfoChanged is listened to, and a change
 * there puts the item's new info on the bar. The info button opens a popup for that same item.
 */
#include "ui/board/InfoManager.h"

#include "board/Board.h"
#include "board/currency/CurrencyItem.h"
#include "board/obstacles/BubbleObstacle.h"
#include "board/obstacles/CooldownObstacle.h"
#include "board/obstacles/Covers.h"
#include "board/obstacles/ItemObstacle.h"
#include "board/obstacles/LockedObstacle.h"
#include "data/rewards/Reward.h"
#include "ui/board/InfoBar.h"
#include "ui/board/infos/ItemInfos.h"
#include "ui/board/infos/TimedObstacleInfos.h"
#include "ui/board/itempopup/InfoPopupManager.h"

namespace Korvel::Merge {

void InfoManager::OnCreated() {
    ItemInfoFactory::Install(this);
    _board->Selected.Subscribe(this, &InfoManager::Board_Selected);
    _board->Unselected.Subscribe(this, &InfoManager::Board_Unselected);
    _infoBar->InfoButton().Click.Subscribe(this, &InfoManager::InfoButton_Click);
}

std::shared_ptr<IItemInfo> InfoManager::Create(Item& item) {
    // The first match wins, so a producer gets this info even if its type is Booster.
    if (item.IsProducer())
        return std::make_shared<ProducerItemInfo>(item);
    if (item.Type() == ItemType::Booster)
        return std::make_shared<BoosterItemInfo>(item);
    if (const auto* currency = dynamic_cast<BaseCurrencyItem*>(&item)) {
        // An item without a reward still gets a currency info, with an amount of 0.
        const std::shared_ptr<Reward>& reward = currency->GetReward();
        return std::make_shared<CurrencyItemInfo>(item, reward ? reward->Amount : 0, currency->GetRewardName());
    }
    return std::make_shared<DefaultItemInfo>(item);
}

std::shared_ptr<IItemInfo> InfoManager::Create(Obstacle& obstacle) {
    Item& item = obstacle.GetItem();
    if (const auto* cover = dynamic_cast<LevelItemObstacle*>(&obstacle))
        return std::make_shared<LevelObstacleItemInfo>(item, cover->Level());
    if (const auto* wish = dynamic_cast<ItemObstacle*>(&obstacle))
        return std::make_shared<ItemObstacleInfo>(item, Product(*wish));
    if (auto* cooldown = dynamic_cast<CooldownObstacle*>(&obstacle))
        return std::make_shared<CooldownObstacleItemInfo>(item, *cooldown);
    if (const auto* bubble = dynamic_cast<BubbleObstacle*>(&obstacle))
        return std::make_shared<DuplicateObstacleItemInfo>(item, bubble->GetConsumer());
    if (auto* lock = dynamic_cast<LockedObstacle*>(&obstacle))
        return std::make_shared<LockedObstacleItemInfo>(item, *lock);
    // Reached by an obstacle that fits none of the casts above, which then gets just the locked
    // text.
    return std::make_shared<DisabledItemInfo>(item);
}

void InfoManager::Show(Item& item) {
    // The cast gives null if the item has no info or one that is not an Info, and the bar then
    // shows the normal mode.
    _infoBar->SetInfo(std::dynamic_pointer_cast<Info>(item.Info()));
}

void InfoManager::Board_Selected(Board&, Item& item) {
    // The selected item is selected again by every tap on it.
    if (_item)
        _item->InfoChanged.Unsubscribe(this);
    _item = item;
    Show(item);
    item.InfoChanged.Subscribe(this, &InfoManager::Item_InfoChanged);
}

void InfoManager::Board_Unselected() {
    // Does nothing when no item is held, so a repeated unselect leaves alone whatever the bar
    // shows by then, such as an offer to undo a sale.
    if (const Ref<Item> item = std::exchange(_item, nullptr)) {
        item->InfoChanged.Unsubscribe(this);
        _infoBar->SetInfo(nullptr);
    }
}

void InfoManager::Item_InfoChanged(Item& item) {
    // The subscription lasts until the board reports a new selection or none, so the item itself
    // is asked whether it is still selected.
    if (item.IsSelected())
        Show(item);
}

void InfoManager::InfoButton_Click() {
    // Null both when nothing is selected and when the info is not an ItemInfo, and no popup opens
    // in either case.
    const auto info = _item ? std::dynamic_pointer_cast<ItemInfo>(_item->Info()) : nullptr;
    if (!info)
        return;
    InfoPopup& popup = InfoPopupManager::GetPopup(*_item, true);
    info->PrepareContent(popup);
    // Shown last, after the info has added its part to the content.
    popup.Show();
}

} // namespace Korvel::Merge
