/*
 * Binds an offer's record to the wired widgets: discount, purchase button, rewards and countdown.
 * The click on the close button is raised again as the item's own event, which the popup
 * subscribes to.
 */
#include "meta/offers/OfferPopupItem.h"

#include "data/offers/BaseOfferData.h"
#include "data/rewards/RewardPrefabs.h"
#include "framework/time/TimerController.h"
#include "meta/shop/PurchasePopup.h"
#include "widgets/layout/GridFitters.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void BaseOfferPopupItem::OnCreated() {
    _wiring.CloseButton->Click.Subscribe(this, [this] { CloseButtonClick.Raise(*this); });
}

void BaseOfferPopupItem::Initialize(const BaseOfferData& offerData) {
    _wiring.Discount->SetActive(offerData.Discount != 0);
    _wiring.DiscountText->SetText(Localization::GetPopupOfferDiscount(offerData.Discount));
    _wiring.BuyButton->Initialize(offerData.Product, offerData.GetEndTime());
    // Without this, a second Initialize would add its rewards to those of the first.
    _wiring.RewardsContainer->Clear();
    _wiring.RewardsContainer->Add<EnumToOfferRewardAttribute>(offerData.Rewards);
}

// Takes the seconds left. The purchase button goes off at 0 or less, and a later positive value
// does not switch it on again here.
void BaseOfferPopupItem::UpdateTime(float seconds) {
    _wiring.TimerText->SetText(TimerController::GetRemainingTime(seconds));
    // The popup closes at the end of the day; until it has gone, the offer can no longer be bought.
    if (seconds <= 0)
        _wiring.BuyButton->SetInteractable(false);
}

void BaseOfferPopupItem::AdjustRewards() {
    _wiring.Scaler->Adjust();
}

} // namespace Korvel::Merge
