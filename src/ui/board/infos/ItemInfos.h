#pragma once

#include "ui/board/infos/ItemInfo.h"

namespace Korvel::Merge {

class Seller;

class ProducerItemInfo : public ItemInfo {
public:
    explicit ProducerItemInfo(Item& item) : ItemInfo(item) {}
};

/// For a producer that holds only some of what it lists.
class LimitedProducerItemInfo : public ItemInfo {
public:
    explicit LimitedProducerItemInfo(Item& item) : ItemInfo(item) {}

    void PrepareContent(InfoPopup& popup) override;
};

/// Offers to sell an ordinary item, or if it is worth nothing to remove it.
class DefaultItemInfo : public ItemInfo {
public:
    explicit DefaultItemInfo(Item& item);

    void OnShow(InfoBar& bar) override;
    void OnHide(InfoBar& bar) override;
    void Destruct() override;

private:
    void SellButton_Click();
    void RemoveButton_Click();

    std::shared_ptr<Seller> _seller;
};

/// Explains how a booster is used.
class BoosterItemInfo : public DefaultItemInfo {
public:
    explicit BoosterItemInfo(Item& item) : DefaultItemInfo(item) { Set(IsRemoveButton, false); }

    std::string GetInfo() override;
    void PrepareContent(InfoPopup& popup) override;
};

/// Says what collecting the item gives.
class CurrencyItemInfo : public ItemInfo {
public:
    CurrencyItemInfo(Item& item, int amount, std::string rewardName)
        : ItemInfo(item), _amount(amount), _rewardName(std::move(rewardName)) {}

    std::string GetInfo() override;

private:
    int _amount;
    std::string _rewardName;
};

} // namespace Korvel::Merge
