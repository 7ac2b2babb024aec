#pragma once

#include "data/counters/Subscriber.h"
#include "data/shop/ShopData.h"

namespace Korvel::Merge {

struct PlayerStoreSubscriberMessage {};

/// What the shop offers today, and how much of it is left. Whoever changes it calls Save.
class PlayerStore : public Record, public Subscriber {
public:
    /// Loads what is stored.
    void Initialize();
    void Save();
    void Publish() { _messenger.Publish(PlayerStoreSubscriberMessage{}); }
    const FieldTable& Fields() const override;

    /// When the store was last refreshed; empty before the first time.
    std::string CreatedTime;
    std::vector<std::shared_ptr<FlashSalesData>> FlashSales;
    std::vector<std::shared_ptr<DailySpecialsData>> DailySpecials;
    /// These two keep the positions of the catalogue's lists.
    std::vector<std::shared_ptr<ShopItemData>> BoosterShop;
    std::vector<std::shared_ptr<ShopItemData>> Specials;
    /// By product.
    OrderedMap<std::string, std::shared_ptr<BundlesShopData>> BundlesShop;
};

} // namespace Korvel::Merge
