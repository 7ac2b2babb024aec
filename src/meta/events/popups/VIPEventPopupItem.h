#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Templates.h"
#include "meta/events/popups/BaseEventPopupItem.h"

namespace Korvel::Merge {

class CustomerOrderComponent;
class CustomerRewardsManager;
struct CustomerData;

/// The page of a special guest, with what they order and what they pay.
class VIPEventPopupItem : public BaseEventPopupItem {
public:
    struct Wiring {
        BaseEventPopupItem::Wiring Base;
        /// The parent of the character.
        Ref<Node> Visual;
        Template<CustomerOrderComponent> OrderPrefab;
        Ref<Node> OrdersParent;
        Ref<CustomerRewardsManager> Reward;
    };

    explicit VIPEventPopupItem(Wiring wiring) : BaseEventPopupItem(wiring.Base), _wiring(std::move(wiring)) {}

private:
    void OnInitialized() override;
    void PrepareOrders(const CustomerData& task);

    Wiring _wiring;
};

} // namespace Korvel::Merge
