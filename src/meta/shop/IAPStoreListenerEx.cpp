/*
 * Carries a store product from the request to buy it to the rewards it brings. Purchase adds a
 * pending claim, asks the store service and, once answered, books the price and passes a bought
 * product to ShowRewardPopup. That method executes the rewards, opens the completion popup and
 * reports to analytics. The rewards then wait in _rewards until Popup_Continue moves them.
 */
#include "meta/shop/IAPStoreListenerEx.h"

#include <limits>

#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/network/TelemetryEventWriter.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/PendingClaims.h"
#include "data/rewards/Reward.h"
#include "engine/core/Statics.h"
#include "engine/sdk/Sdk.h"
#include "framework/json/JsonValue.h"
#include "meta/shop/ShopCompletedPopup.h"
#include "meta/shop/StoreManager.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

Static<Event<const std::string&>> purchaseCompleted;

} // namespace

Event<const std::string&>& IAPStoreListenerEx::PurchaseCompleted() {
    return *purchaseCompleted;
}

void IAPStoreListenerEx::Purchase(const StoreProduct& product) {
    if (StoreManager::IsSoldOut(product.ID))
        return;
    App::DisabledEventSystem(LockKey);
    // The store books the price before it answers: what it has booked by the next start tells whether this was bought.
    PlayerInfo& player = PlayerData::Info();
    // A sum past what the store can hold it refuses to book, and so such a purchase is never found booked.
    const bool isBookable = player.ValueToDate <= std::numeric_limits<std::int64_t>::max() - product.PriceInHundredths;
    // The claim carries the total expected after booking: with 1000 booked and a price of 499 it
    // holds "1499".
    const std::string booked = isBookable ? std::to_string(player.ValueToDate + product.PriceInHundredths) : "";
    // The claim has to exist before the store is asked, because the answer needs its number to
    // remove it.
    const int pending =
        PendingClaims::Add(ClaimKind::Purchase, {product.ID, booked}, StoreManager::GetRewards(product.ID));
    Sdk::Get<IStoreService>().Purchase(product.ID, [self = Ref(this), product, pending](bool isBought) {
        // Input is given back before any of the exits below, so a refused purchase unlocks it just
        // as a completed one does.
        App::EnabledEventSystem(LockKey);
        if (isBought)
            PlayerData::Info().ValueToDate += product.PriceInHundredths;
        // A purchase whose screen has gone is granted at the next start.
        if (!isBought || self)
            PendingClaims::Remove(pending);
        if (!isBought || !self)
            return;
        PlayerData::Statistics().Purchases.Add(1);
        self->ShowRewardPopup(product);
        PurchaseCompleted().Raise(product.ID);
    });
}

void IAPStoreListenerEx::ShowRewardPopup(const StoreProduct& product) {
    _rewards = StoreManager::GetRewards(product.ID);
    if (_rewards.empty()) {
        TelemetryEventWriter::Write("custom_notgiven_purchase",
                                    JsonMap{{"Product", product.ID}, {"Stores", StoreManager::Stores().JSON()}});
        return;
    }
    // Executed before the popup is shown, so the grant does not depend on the player pressing
    // Continue.
    for (const auto& reward : _rewards)
        reward->Execute(false);

    const auto popup = PopupService::GetPopup<ShopCompletedPopup>();
    popup->Continue.Subscribe(this, &IAPStoreListenerEx::Popup_Continue);
    popup->Present(Localization::GetPopupShopPurchaseCompleted(), _rewards);

    const PurchasedProduct purchased{product.ID, product.ID, product.CurrencyCode, product.PriceInHundredths};
    AnalyticsTracker::Current().OnPurchaseCompleted(purchased, "Shop", _rewards);
    // The exchange sets the flag and yields its old value, so the first-purchase event is sent
    // only if the flag was still unset.
    if (!std::exchange(PlayerData::Info().IsPurchased, true))
        AnalyticsTracker::Current().OnFirstPurchaseCompleted(purchased);
}

void IAPStoreListenerEx::Popup_Continue(ShopCompletedPopup& popup) {
    // The shop's sections present their claims in this popup type too; a subscription left behind
    // would also answer their Continue.
    popup.Continue.Unsubscribe(this);
    for (const auto& reward : std::exchange(_rewards, {}))
        reward->Move({});
}

} // namespace Korvel::Merge
