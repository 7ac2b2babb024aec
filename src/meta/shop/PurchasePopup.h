#pragma once

#include <optional>

#include "engine/sdk/IStoreService.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"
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

    /// Asks about the product; one sold only until `salesEnd` cannot be bought from that moment on.
    void Ask(StoreProduct product, std::optional<DateTime> salesEnd = std::nullopt);
    /// Closes the question if it is about this product, which is no longer for sale.
    void Withdraw(const std::string& productId);

private:
    void OnCreated() override;
    void ConfirmButton_Click();

    Wiring _wiring;
    StoreProduct _product;
    std::optional<DateTime> _salesEnd;
};

/// Shows the price of a product of the store, and leads to its purchase.
class PurchaseButton : public UIButton {
public:
    /// The button is disabled for a product that the store does not sell. A product on sale until `salesEnd`, as an
    /// offer is until the end of its day, is not sold from that moment on, even before the button has been turned off.
    void Initialize(const std::string& productId, std::optional<DateTime> salesEnd = std::nullopt);

private:
    void OnButtonClick() override;

    std::optional<StoreProduct> _product;
    std::optional<DateTime> _salesEnd;
};

} // namespace Korvel::Merge
