#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel {

/// The base of interface components: it can fade, and can be lifted into a drawing layer of its own.
class BaseUIComponent : public BaseComponent {
public:
    Node& RectTransform() const { return GetNode(); }

    float Alpha() const { return GetNode().Alpha(); }
    void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }

    /// Switching it off forgets the order.
    bool OverrideSorting() const { return GetNode().SortingOrder().has_value(); }
    void SetOverrideSorting(bool isOverridden);

    /// 0 without a layer of its own.
    int SortingOrder() const { return GetNode().SortingOrder().value_or(0); }
    void SetSortingOrder(int order) { GetNode().SetSortingOrder(order); }
};

} // namespace Korvel
