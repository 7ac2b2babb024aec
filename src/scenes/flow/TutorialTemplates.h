#pragma once

#include "flow/tutorials/TutorialManager.h"

namespace Korvel::Merge {

/// The manager with every tutorial of the game. It also registers the overlay and the hand.
Ref<TutorialManager> BuildTutorialManager(Node& parent);

} // namespace Korvel::Merge
