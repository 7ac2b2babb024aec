/*
 * Puts a question between a tap on a price and the call to the store. PurchaseButton looks its
 * product up and, when clicked, hands it to PurchasePopup::Ask together with the end of its sale.
 * The popup keeps both until ConfirmButton_Click passes the product to the listener. The end is
 * tested at the click and again at the confirmation, as time runs on while the question is open.
 */
#include "meta/shop/PurchasePopup.h"

#include "data/rewards/RewardPrefabs.h"
#include "engine/sdk/Sdk.h"
#include "framework/time/TimerController.h"
#include "meta/shop/IAPStoreListenerEx.h"
#include "meta/shop/StoreManager.h"
#include "widgets/popups/PopupService.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

// The end itself already counts as ended, and a product without an end never does.
bool HasEnded(const std::optional<DateTime>& salesEnd) {
    return salesEnd && TimerController::Now() >= *salesEnd;
}

// A price of 499 becomes 4.99, led by "$" for USD and by the code and a space for others, such as
// "EUR ".
std::string PriceText(const StoreProduct& product) {
    const std::string unit = product.CurrencyCode == "USD" ? "$" : product.CurrencyCode + " ";
    return unit + Localization::Format("{0:0.00}", product.PriceInHundredths / 100.0);
}

} // namespace

void PurchasePopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.ConfirmButton->Click.Subscribe(this, &PurchasePopup::ConfirmButton_Click);
}

void PurchasePopup::Ask(StoreProduct product, std::optional<DateTime> salesEnd) {
    _product = std::move(product);
    _salesEnd = salesEnd;
    _wiring.Description->SetText(
        Localization::GetText(Localization::UI_TEXT, "Popup/Purchase/Description", PriceText(_product)));
    // The container is used again for each question, so the previous product's rewards go first.
    _wiring.Rewards->Clear();
    _wiring.Rewards->Add<EnumToOfferRewardAttribute>(StoreManager::GetRewards(_product.ID));
    Show();
}

void PurchasePopup::Withdraw(const std::string& productId) {
    if (Visible() && _product.ID == productId)
        Hide();
}

void PurchasePopup::ConfirmButton_Click() {
    // A click that arrives once the popup is no longer visible must not buy anything.
    if (!Visible())
        return;
    // The game's clock may pass the end of the sale between two checks of the seller, who then closes the question.
    if (HasEnded(_salesEnd)) {
        Hide();
        return;
    }
    Hide(true);
    _wiring.Listener->Purchase(_product);
}

void PurchaseButton::Initialize(const std::string& productId, std::optional<DateTime> salesEnd) {
    _salesEnd = salesEnd;
    const IStoreService* store = Sdk::Find<IStoreService>();
    // Without a store service, or without this product in it, the button keeps no product, and
    // OnButtonClick then opens nothing.
    _product = store ? store->GetProduct(productId) : std::nullopt;
    SetInteractable(_product.has_value());
    SetText(_product ? PriceText(*_product) : Localization::GetComingSoon());
}

void PurchaseButton::OnButtonClick() {
    UIButton::OnButtonClick();
    if (_product && !HasEnded(_salesEnd))
        PopupService::GetPopup<PurchasePopup>()->Ask(*_product, _salesEnd);
}

} // namespace Korvel::Merge
