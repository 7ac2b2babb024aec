#pragma once

#include "data/shop/ShopData.h"
#include "meta/shop/ShopManagerItem.h"

namespace Korvel::Merge {

/// A section that copies its entries from a list of the catalogue every day.
class SpecificShopManagerItem : public ShopManagerItem {
public:
    void CreateItems() override;
    void RefreshData(bool) override { PlayerStore().clear(); }

protected:
    using Entries = std::vector<std::shared_ptr<ShopItemData>>;

    /// `storeName` is the catalogue's list, and `rules` the section of the rules that unlocks it.
    SpecificShopManagerItem(Wiring wiring, std::string storeName, std::string rules)
        : ShopManagerItem(std::move(wiring)), _storeName(std::move(storeName)), _rules(std::move(rules)) {}

    /// The player's copy.
    virtual Entries& PlayerStore() const = 0;

private:
    bool IsAvaiable() const;
    Entries GetStores() const;
    void OnClaimed(int index, BaseShopItem& card) override;

    std::string _storeName;
    std::string _rules;
};

/// The section of the boosters.
class BoosterShopManager : public SpecificShopManagerItem {
public:
    explicit BoosterShopManager(Wiring wiring) : SpecificShopManagerItem(std::move(wiring), "Boosters", "BoosterShop") {}

private:
    Entries& PlayerStore() const override;
};

/// The section of the specials.
class SpecialShopManagerItem : public SpecificShopManagerItem {
public:
    explicit SpecialShopManagerItem(Wiring wiring) : SpecificShopManagerItem(std::move(wiring), "Specials", "SpecialShop") {}

private:
    Entries& PlayerStore() const override;
};

} // namespace Korvel::Merge
