/*
 * Picks the popup that answers a price the player cannot pay, and returns it without showing it.
 */
#include "ui/popups/ShortagePopups.h"

#include "ui/popups/DiamondPopup.h"
#include "ui/popups/EnergyPopup.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

Ref<Component> ShortagePopups::GetPopup(ConsumerType type, int missingAmount) {
    switch (type) {
    case ConsumerType::Energy: return PopupService::GetPopup<EnergyPopup>();
    case ConsumerType::RewardedVideos: return PopupService::GetPopup<NoVideosPopup>();
    case ConsumerType::Diamonds: {
        const Ref<DiamondPopup> popup = PopupService::GetPopup<DiamondPopup>();
        // Set on every request, so that the number of an earlier shortage does not remain.
        popup->SetMissingAmount(missingAmount);
        return popup;
    }
    // Types without a popup give null, which the caller has to test.
    default: return nullptr;
    }
}

} // namespace Korvel::Merge
