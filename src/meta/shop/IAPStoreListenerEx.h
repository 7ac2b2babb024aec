#pragma once

#include "engine/sdk/IStoreService.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class Reward;
class ShopCompletedPopup;

/// Buys products from the store, and grants what has been bought.
class IAPStoreListenerEx : public BaseComponent {
public:
    /// With the product's identifier, once its rewards have been granted.
    static Event<const std::string&>& PurchaseCompleted();

    /// Input is locked until the store answers. What is sold out is refused.
    void Purchase(const StoreProduct& product);
    /// Grants a product that has been bought.
    void ShowRewardPopup(const StoreProduct& product);

private:
    static constexpr char LockKey[] = "IAPStoreListenerEx";

    void Popup_Continue(ShopCompletedPopup& popup);

    /// Granted, but not flown yet.
    std::vector<std::shared_ptr<Reward>> _rewards;
};

} // namespace Korvel::Merge
