#pragma once

#include "meta/shop/ShopManagerItem.h"
#include "ui/board/itempopup/IFlashSales.h"

namespace Korvel::Merge {

/// The section of single items that the player's customers are likely to order, drawn anew every day or for a price.
class FlashSalesManager : public ShopManagerItem, public IFlashSales {
public:
    struct Wiring {
        ShopManagerItem::Wiring Section;
        Ref<BaseConsumerButton> RefreshButton;
        /// Its parent is what is shown and hidden.
        Ref<BaseConsumerButton> RefreshRewardedButton;
    };

    /// After every build of the cards and every claim.
    Event<FlashSalesManager&> Changed;

    explicit FlashSalesManager(Wiring wiring)
        : ShopManagerItem(std::move(wiring.Section)), _refreshButton(wiring.RefreshButton),
          _refreshRewardedButton(wiring.RefreshRewardedButton) {}

    void Initialize(ShopManager& manager) override;
    void Show() override { ShowRefreshRewardedButton(); }
    void CreateItems() override;
    /// Without `force` the entries that cost a video stay as they are.
    void RefreshData(bool force) override;

    std::optional<FlashSale> FindSale(const Product& product) override;
    void Sell(int index) override;

private:
    void OnCreated() override;
    void OnClaimed(int index, BaseShopItem& card) override;
    void Refresh();
    void ShowRefreshRewardedButton();
    void OnChanged();
    void RefreshButton_Executed(BaseConsumerButton& button, bool isPaid);
    void RefreshRewardedButton_Executed(BaseConsumerButton&, bool isWatched);

    Ref<BaseConsumerButton> _refreshButton;
    Ref<BaseConsumerButton> _refreshRewardedButton;
};

} // namespace Korvel::Merge
