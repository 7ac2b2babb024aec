/*
 * Shows a missing amount of diamonds and sends the player on to the shop.
 */
#include "ui/popups/DiamondPopup.h"

#include "engine/ui/Text.h"
#include "ui/screens/IShopPopup.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void DiamondPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.OpenButton->Click.Subscribe(this, &DiamondPopup::OpenButton_Click);
}

void DiamondPopup::SetMissingAmount(int amount) {
    _wiring.DiamondText->SetText(std::to_string(amount));
}

void DiamondPopup::OpenButton_Click() {
    constexpr float FocusSeconds = 0.2f;
    const Ref<IShopPopup> shop = PopupService::GetPopup<IShopPopup>();
    if (!shop)
        return;
    IPopup& popup = shop.As<IPopup>();
    // A shop that is already open scrolls to its diamonds over 0.2 seconds; a closed one is only
    // shown.
    if (popup.Visible())
        shop->FocusDiamonds(FocusSeconds, {});
    else
        popup.Show();
}

} // namespace Korvel::Merge
