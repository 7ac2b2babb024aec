#pragma once

#include "board/collectables/CollectableManager.h"

namespace Korvel::Merge {

/// The icons fly on `layer`.
Ref<CollectableManager> BuildCollectableManager(Node& layer);

} // namespace Korvel::Merge
