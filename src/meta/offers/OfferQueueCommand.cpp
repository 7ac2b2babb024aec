/*
 * Runs the offer popup as one step of a queue: it listens to the popup, asks the manager to show
 * the offer, and ends when the popup, and a receipt still visible after it, has hidden.
 */
#include "meta/offers/OfferQueueCommand.h"

#include "meta/offers/OfferManager.h"
#include "meta/offers/OfferPopup.h"
#include "meta/shop/ShopCompletedPopup.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void OfferQueueCommand::OnBegin() {
    OfferPopup& popup = _offerManager->Popup();
    // Both handlers are in place before the offer is shown, so a popup that shows at once is still
    // noticed.
    popup.ShowCompleted.Subscribe(this, &OfferQueueCommand::Activate);
    popup.HideCompleted.Subscribe(this, &OfferQueueCommand::Popup_HideCompleted);
    const bool isShown = _offerData ? _offerManager->ShowOffer(_offerData) : _offerManager->CreateAndShowOffers();
    // With nothing shown, no HideCompleted would come to end the step.
    if (!isShown)
        End();
}

void OfferQueueCommand::Popup_HideCompleted() {
    // After a purchase, the next step must not open over the list of what was bought.
    const auto receipt = PopupService::GetPopup<ShopCompletedPopup>();
    if (receipt && receipt->Visible())
        receipt->HideCompleted.Subscribe(this, &OfferQueueCommand::End);
    else
        End();
}

// The step does not own the popup or the receipt, so it takes its handlers off both.
void OfferQueueCommand::OnDestructed() {
    if (!_offerManager)
        return;
    _offerManager->Popup().ShowCompleted.Unsubscribe(this);
    _offerManager->Popup().HideCompleted.Unsubscribe(this);
    if (const auto receipt = PopupService::GetPopup<ShopCompletedPopup>())
        receipt->HideCompleted.Unsubscribe(this);
}

} // namespace Korvel::Merge
