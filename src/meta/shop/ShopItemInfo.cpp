/*
 * Works out which item a reward stands for and sets up the item popup for it. GetProduct is the
 * base of IsCrate, and Show chooses between two layouts by whether the product is a crate.
 */
#include "meta/shop/ShopItemInfo.h"

#include "data/config/DataService.h"
#include "data/producers/LimitedProducerData.h"
#include "data/producers/ProducerItemData.h"
#include "data/rewards/ItemReward.h"
#include "ui/board/itempopup/InfoPopup.h"
#include "ui/board/itempopup/InfoPopupManager.h"

namespace Korvel::Merge::ShopItemInfo {

namespace {

// Gives 0 for an item that is not a producer, and for a producer without a limit or without a
// count in it.
int GetLimitCount(const Product& product) {
    const auto producer = std::dynamic_pointer_cast<BaseProducerItemData>(DataService::Current().GetDefaultData(product));
    return producer && producer->Limit ? producer->Limit->Count.value_or(0) : 0;
}

} // namespace

std::optional<Product> GetProduct(const Reward& reward) {
    const auto* item = dynamic_cast<const ItemReward*>(&reward);
    return item ? std::optional(Product(*item)) : std::nullopt;
}

bool IsCrate(const Reward& reward) {
    const auto product = GetProduct(reward);
    return product && DataService::Current().IsCrate(product->ID);
}

void Show(const Product& product) {
    const bool isCrate = DataService::Current().IsCrate(product.ID);
    const Ref<InfoPopup> popup = InfoPopupManager::GetPopup(product, false);
    InfoPopupManager::EnabledProducerInfo(product);
    popup->EnabledHeaders(false);
    popup->EnabledProducer(false);
    // A crate with a limit count of 5 hides this content and shows a total of 5; any other item
    // shows the content with a total of 0.
    popup->EnabledContent(!isCrate);
    popup->EnabledShowStoreButton(false);
    popup->SetTotalAmountContent(isCrate ? GetLimitCount(product) : 0);
    popup->Show();
}

} // namespace Korvel::Merge::ShopItemInfo
