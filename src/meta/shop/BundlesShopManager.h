#pragma once

#include "engine/scene/Templates.h"
#include "framework/json/JsonData.h"
#include "framework/serialization/OrderedMap.h"
#include "meta/shop/ShopSection.h"

namespace Korvel::Merge {

class BundlesShopItem;

/// The section of the bundles, whose stock comes back every day.
class BundlesShopManager : public ShopSection {
public:
    static constexpr char StoreName[] = "Bundles";

    /// The player's bundles, in the form of the "Stores" table.
    static JsonData GetStore();

    BundlesShopManager(Frame frame, Template<BundlesShopItem> prefab)
        : ShopSection(std::move(frame)), _prefab(std::move(prefab)) {}

    void Initialize(ShopManager& manager) override;
    void CreateItems() override;
    void RefreshData(bool force) override;

private:
    void Store_PurchaseCompleted(const std::string& productId);

    Template<BundlesShopItem> _prefab;
    OrderedMap<std::string, Ref<BundlesShopItem>> _items;
};

} // namespace Korvel::Merge
