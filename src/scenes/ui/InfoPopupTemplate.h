#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

class InfoPopup;
class ItemInfoCell;

/// It follows the size that its grid gives it.
Ref<ItemInfoCell> BuildItemInfoCell(Node& parent);
/// With its manager, which is a sibling.
Ref<InfoPopup> BuildInfoPopup(Node& parent);

} // namespace Korvel::Merge
