/*
 * Tries the device first and shows the popup only if that fails, with the mail text for an address
 * that starts with "mailto:" and the web text for anything else.
 */
#include "ui/player/support/AddressPopup.h"

#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void AddressPopup::Open(const std::string& address, const std::string& shown) {
    if (Device::OpenAddress(address))
        return;
    const Ref<AddressPopup> popup = PopupService::GetPopup<AddressPopup>();
    // If there is no such popup to be had, the call ends with nothing shown.
    if (!popup)
        return;
    const bool isMail = address.starts_with("mailto:");
    popup->_wiring.Description->SetText(
        Localization::GetText(Localization::UI_TEXT, isMail ? "Popup/Address/Mail" : "Popup/Address/Web"));
    popup->_wiring.Address->SetText(shown);
    popup->Show();
}

} // namespace Korvel::Merge
