/*
 * Fills an offer's button from its data: the discount is worked out once in Initialize, while the
 * countdown is set there and can be refreshed through UpdateTime.
 */
#include "meta/offers/OfferButton.h"

#include "data/offers/BaseOfferData.h"
#include "framework/time/TimerController.h"
#include "meta/offers/OfferManager.h"
#include "meta/shop/StoreManager.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

// The data must not be null. It is kept so that the owner can read the remaining time back through
// GetData.
void OfferButton::Initialize(std::shared_ptr<BaseOfferData> data) {
    _data = std::move(data);
    PrepareDiscount(_data->Product);
    UpdateTime(_data->GetRemainingSeconds());
}

void OfferButton::UpdateTime(float seconds) {
    _wiring.Timer->SetText(TimerController::GetRemainingTime(seconds));
}

void OfferButton::PrepareDiscount(const std::string& productId) {
    const int percent = StoreManager::GetDiscount(OfferManager::StoreName, productId);
    // A discount of 0 hides the badge. The badge and its text are checked separately, as a button
    // may have one without the other.
    if (_wiring.Discount)
        _wiring.Discount->SetActive(percent != 0);
    if (_wiring.DiscountText)
        _wiring.DiscountText->SetText(Localization::GetPercent(percent));
}

} // namespace Korvel::Merge
