/*
 * Fills the item popup with an item's chain, its known producers and its products, and sells the
 * chain's levels that are on flash sale. Preparing a product ends earlier selling, clears the
 * popup, fills the chain grid and then puts buy buttons on its cells. What the item produces is
 * added by a separate call, which has to come after the preparation because that clears the
 * content. A purchase comes back from the cell as an event and is then booked with the sales and
 * the analytics.
 */
#include "ui/board/itempopup/InfoPopupManager.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "data/rules/CommonShopRules.h"
#include "engine/core/Statics.h"
#include "ui/board/itempopup/OrderGridItems.h"
#include "ui/board/itempopup/ProducerListing.h"
#include "widgets/layout/GridFitters.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

/// Between the rows of products. Those of a crate have their chances under them.
constexpr float RowSpacing = 15;
constexpr float CrateRowSpacing = 40;

// Set when the component is created. The static functions that take a product go through it, so
// they need the component to exist first.
Static<Ref<InfoPopupManager>> instance;
Static<Ref<IFlashSales>> flashSales;

/// The producers of the chain that the player knows, each at the level that was discovered last.
std::vector<Product> KnownProducersOf(const std::string& chain) {
    std::vector<Product> known;
    const auto producedFrom = DataService::Current().GetProducedFrom();
    // A missing table counts as no producers, and a producer without a discovered level is left
    // out.
    for (const std::string& id : producedFrom ? producedFrom->Get(chain) : std::vector<std::string>()) {
        if (const auto* levels = PlayerData::Collection().Items().Find(id); levels && !levels->empty())
            known.emplace_back(id, levels->back().Order);
    }
    return known;
}

} // namespace

void InfoPopupManager::OnCreated() {
    *instance = this;
}

void InfoPopupManager::SetFlashSales(Ref<IFlashSales> sales) {
    *flashSales = sales;
}

Ref<InfoPopup> InfoPopupManager::GetPopup() {
    return PopupService::GetPopup<InfoPopup>();
}

Ref<InfoPopup> InfoPopupManager::GetPopup(const Product& product, bool isShowConsumer) {
    (*instance)->Prepare(product, isShowConsumer);
    return (*instance)->_popup;
}

void InfoPopupManager::EnabledProducerInfo(const Product& product, const std::vector<ProductData>& current) {
    const Ref<InfoPopup> popup = (*instance)->_popup;
    if (!popup)
        return;
    if (DataService::Current().IsToolbox(product.ID))
        return popup->EnabledProduces(false);

    const ProducerListing listing = ProducerListing::Of(product, current);
    const bool isCrate = DataService::Current().IsCrate(product.ID);
    OrderGridItems& produces = popup->ProducesContentOrderGridItems();
    popup->EnabledProduces(!listing.Produces.empty());
    // Set in both cases, since the same grid may have shown a crate before.
    produces.Scaler().SetSpacing({produces.Scaler().Spacing().X, isCrate ? CrateRowSpacing : RowSpacing});
    // Chances has one entry for each product, in the same order, so the cell's index fits both.
    produces.Initialize(listing.Produces, [&](ItemInfoCell& cell, int index) {
        if (isCrate)
            cell.SetChance(Localization::GetPopupShopInfoItemChance(listing.Chances[index]));
    });

    popup->EnabledProducer(!listing.NextLevelAdds.empty());
    popup->ProducerContentOrderGridItems().Initialize(listing.NextLevelAdds);
}

void InfoPopupManager::Prepare(const Product& product, bool isShowConsumer) {
    // A card of the shop can ask for the popup while it is still open beneath the shop.
    StopSelling();
    // Fetched only after StopSelling, which works on the popup and the cells of the previous
    // preparation.
    _popup = GetPopup();
    _popup->ResetContent();
    if (const auto chain = ItemVisualDataManager::GetVisualData(product.ID)) {
        _popup->ContentOrderGridItems().Initialize(product, *chain);
        _popup->SetHeaderImage(chain->GetData(product.Order).Sprite);
    }
    _popup->SetTitle(Localization::GetItemName(product));
    // Selling subscribes to the cells of the chain, so that grid has to be filled by now.
    if (isShowConsumer && *flashSales && CommonShopRules::IsAvailable("Shop"))
        StartSelling();
    PrepareProducedFrom(product);
}

void InfoPopupManager::PrepareProducedFrom(const Product& product) {
    const std::vector<Product> producers = KnownProducersOf(product.ID);
    _popup->EnabledProducedFrom(!producers.empty());
    // Each producer but the last points to the next: of three, cells 0 and 1 get an arrow.
    _popup->ProducedFromContentOrderGridItems().Initialize(
        producers, [&](ItemInfoCell& cell, int index) { cell.SetArrow(index + 1 < std::ssize(producers)); });
}

void InfoPopupManager::StartSelling() {
    _popup->HideStarted.Subscribe(this, &InfoPopupManager::StopSelling);
    // The shop opens over the popup, so an entry can sell out or be drawn again while its button is up.
    (*flashSales)->SalesChanged.Subscribe(this, &InfoPopupManager::RefreshFlashSales);
    for (const Ref<ItemInfoCell>& cell : _popup->ContentOrderGridItems().Items())
        cell->Executed.Subscribe(this, &InfoPopupManager::ItemInfoCell_Executed);
    RefreshFlashSales();
}

// Matches the cells of the chain against the sales again. A cell whose sale is gone or has none
// left loses its button, and the store button shows if at least one cell is on sale.
void InfoPopupManager::RefreshFlashSales() {
    bool isAnyOnSale = false;
    for (const Ref<ItemInfoCell>& cell : _popup->ContentOrderGridItems().Items()) {
        const std::optional<FlashSale> sale = (*flashSales)->FindSale(*cell);
        const bool isOnSale = sale && sale->Left > 0;
        cell->SetActiveConsumerButton(isOnSale);
        if (isOnSale)
            cell->Initialize(sale->Reward, Consumer::GetConsumer(sale->ConsumerType, *cell));
        isAnyOnSale |= isOnSale;
    }
    _popup->EnabledShowStoreButton(isAnyOnSale);
}

// Runs before each preparation and when the popup starts to hide, even if nothing was on sale. At
// the first preparation there is no popup yet, hence the early return.
void InfoPopupManager::StopSelling() {
    if (!_popup || !*flashSales)
        return;
    _popup->HideStarted.Unsubscribe(this);
    (*flashSales)->SalesChanged.Unsubscribe(this);
    for (const Ref<ItemInfoCell>& cell : _popup->ContentOrderGridItems().Items())
        cell->SetActiveConsumerButton(false);
}

void InfoPopupManager::ItemInfoCell_Executed(ItemInfoCell& cell, bool isPaid) {
    IFlashSales& sales = *flashSales;
    // A copy taken before the sale, so Left still counts the item being sold: 1 means that it is
    // the last one.
    const std::optional<FlashSale> sale = isPaid ? sales.FindSale(cell) : std::nullopt;
    if (!sale)
        return;
    // Copied before Sell, because a change of the sales can refresh the cells and give this one
    // another price.
    const std::shared_ptr<Consumer> price = cell.GetConsumer();
    sales.Sell(sale->Index);
    if (sale->Left == 1) {
        cell.SetActiveConsumerButton(false);
        _popup->EnabledShowStoreButton(false);
    }
    AnalyticsTracker::Current().OnFlashSaleItemPurchased(*sale->Reward, *price, "Info");
}

} // namespace Korvel::Merge
