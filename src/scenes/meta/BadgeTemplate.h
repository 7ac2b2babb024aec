#pragma once

#include "meta/badges/Badges.h"

namespace Korvel::Merge {

/// A red dot on the upper right corner of a button, hidden at first.
Ref<Node> BuildBadgeDot(Node& button, Vector2 offset);

/// `AddBadge<InboxBadge>(button)`.
template <class Kind>
Ref<Kind> AddBadge(Node& button, Vector2 offset = {-12, -12}) {
    Node& dot = BuildBadgeDot(button, offset);
    return dot.Add<Kind>(dot.Get<ITransition>());
}

} // namespace Korvel::Merge
