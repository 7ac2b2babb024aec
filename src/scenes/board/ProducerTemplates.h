#pragma once

#include "engine/core/Namespace.h"
#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// What the item pool makes for the kinds that produce, and for currencies.
Ref<Component> BuildProducerItem(Node& parent);
Ref<Component> BuildProgressiveProducerItem(Node& parent);
Ref<Component> BuildDisappearProgressiveProducerItem(Node& parent);
Ref<Component> BuildCurrencyItem(Node& parent);

} // namespace Korvel::Merge
