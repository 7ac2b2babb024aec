#include "framework/core/BaseUIComponent.h"

namespace Korvel {

void BaseUIComponent::SetOverrideSorting(bool isOverridden) {
    // An order of 5 stays 5, and a node without one gets 0.
    GetNode().SetSortingOrder(isOverridden ? std::optional(SortingOrder()) : std::nullopt);
}

} // namespace Korvel
