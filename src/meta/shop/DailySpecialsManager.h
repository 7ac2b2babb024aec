#pragma once

#include "meta/shop/ShopManagerItem.h"

namespace Korvel::Merge {

/// The section of the fixed offers that come back every day.
class DailySpecialsManager : public ShopManagerItem {
public:
    explicit DailySpecialsManager(Wiring wiring) : ShopManagerItem(std::move(wiring)) {}

    void CreateItems() override;
    void RefreshData(bool force) override;

private:
    void OnClaimed(int index, BaseShopItem& card) override;
};

} // namespace Korvel::Merge
