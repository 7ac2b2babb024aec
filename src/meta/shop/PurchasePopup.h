#pragma once

#include "engine/sdk/IStoreService.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class IAPStoreListenerEx;
class RewardsContainer;

/// Asks before a product of the store is bought, and says that no money is charged for it.
class PurchasePopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> ConfirmButton;
        Ref<Text> Description;
        Ref<RewardsContainer> Rewards;
        Ref<IAPStoreListenerEx> Listener;
    };

    explicit PurchasePopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    void Ask(StoreProduct product);
    /// Closes the question if it is about this product, which is no longer for sale.
    void Withdraw(const std::string& productId);

private:
    void OnCreated() override;
    void ConfirmButton_Click();

    Wiring _wiring;
    StoreProduct _product;
};

/// Shows the price of a product of the store, and leads to its purchase.
class PurchaseButton : public UIButton {
public:
    /// The button is disabled for a product that the store does not sell.
    void Initialize(const std::string& productId);

private:
    void OnButtonClick() override;

    std::optional<StoreProduct> _product;
};

} // namespace Korvel::Merge
