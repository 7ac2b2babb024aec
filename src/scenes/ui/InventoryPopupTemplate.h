/*
 * Declares the function that builds the inventory popup under a parent.
 */
#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

class InventoryPopup;

Ref<InventoryPopup> BuildInventoryPopup(Node& parent);

} // namespace Korvel::Merge
