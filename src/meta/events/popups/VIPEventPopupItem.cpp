/*
 * Fills the page of a special guest from the event's task: the character, one entry for each
 * order, and the rewards. It all happens once, when the page receives its event.
 */
#include "meta/events/popups/VIPEventPopupItem.h"

#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerRewardsManager.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "data/catalogues/ItemVisuals.h"
#include "meta/events/kinds/VIPCustomerBoardGameEvent.h"

namespace Korvel::Merge {

void VIPEventPopupItem::OnInitialized() {
    BaseEventPopupItem::OnInitialized();
    // For another kind of event the page keeps just what the base class set up.
    auto* event = dynamic_cast<VIPCustomerBoardGameEvent*>(GameEvent().get());
    if (!event)
        return;
    const VIPCustomerData& task = event->GetTask();
    _wiring.Visual->DestroyChildren();
    Customer::CreateCharacter(CustomerTaskManager::GetCustomerVisualData(task.Name), _wiring.Visual);
    PrepareOrders(task);
    _wiring.Reward->Initialize(task.Rewards);
    CustomerSlide::In(_wiring.Visual, _wiring.Visual->AnchoredPosition());
}

void VIPEventPopupItem::PrepareOrders(const CustomerData& task) {
    for (const CustomerOrderData& order : task.Orders) {
        const auto visual = ItemVisualDataManager::GetItemData(order);
        // An order whose item has no visual still gets its entry, with an empty sprite.
        _wiring.OrderPrefab(_wiring.OrdersParent)->Initialize(order.ID, order.Order, visual ? visual->Sprite : Sprite());
    }
}

} // namespace Korvel::Merge
