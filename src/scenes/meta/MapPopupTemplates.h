#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The popups of the main quests and of the extra ones.
void BuildQuestPopups(Node& parent);

/// The level-up, map-completed and new-map popups.
void BuildCelebrationPopups(Node& parent);

} // namespace Korvel::Merge
