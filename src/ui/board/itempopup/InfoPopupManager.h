#pragma once

#include "framework/core/BaseComponent.h"
#include "ui/board/itempopup/IFlashSales.h"
#include "ui/board/itempopup/InfoPopup.h"

namespace Korvel::Merge {

class ItemInfoCell;

/// Fills the item popup. A caller gets the popup for a product, adds content of its own, and shows it.
class InfoPopupManager : public BaseComponent {
public:
    /// Without them, nothing is on sale in the popup.
    static void SetFlashSales(Ref<IFlashSales> flashSales);

    /// As the last use left it.
    static Ref<InfoPopup> GetPopup();
    /// With `isShowConsumer`, the levels that are on flash sale get a buy button.
    static Ref<InfoPopup> GetPopup(const Product& product, bool isShowConsumer);
    /// Adds what the product makes to the popup being prepared. `current` is what a producer on the board draws from.
    static void EnabledProducerInfo(const Product& product, const std::vector<ProductData>& current = {});

private:
    void OnCreated() override;
    void Prepare(const Product& product, bool isShowConsumer);
    void PrepareProducedFrom(const Product& product);
    void StartSelling();
    void RefreshFlashSales();
    void StopSelling();
    void ItemInfoCell_Executed(ItemInfoCell& cell, bool isPaid);

    Ref<InfoPopup> _popup;
};

} // namespace Korvel::Merge
