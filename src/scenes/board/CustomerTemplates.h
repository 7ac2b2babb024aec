#pragma once

#include "board/customers/DefaultCustomer.h"

namespace Korvel::Merge {

/// The size of a customer's portrait, and how far above the bottom of the customer's room it stands, so that the plate
/// hides the portrait from the shoulders down.
constexpr Vector2 PortraitSize{240, 288};
constexpr float PortraitBottom = 48;
/// The room that one customer takes in the row, which ends at the top of the head. The energy timer, which hangs under
/// its counter just above the row, stays clear of it.
constexpr Vector2 CustomerSize{296, PortraitBottom + PortraitSize.Y};

struct CustomerParts {
    Ref<Node> Root;
    /// What slides in and out; decorations go under it.
    Ref<Node> Visual;
    Ref<ShowHide> Group;
    Ref<UIButton> DoneButton;
    Ref<DefaultCustomer> Customer;
};

Ref<CustomerOrderComponent> BuildOrder(Node& parent);

/// A bust behind a plate of orders. For a guest the done button and its group are left to the event to work.
CustomerParts BuildCustomer(Node& parent, std::string name, bool isGuest = false);

/// The customer of the row, and the icons of the reward strip.
void RegisterCustomerTemplates();

} // namespace Korvel::Merge
