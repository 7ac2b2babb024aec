#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge::Test {

/// It goes on to the scene that is registered after it.
void BuildFullTestLoadingScene(Node& root);
/// The board by itself, with a panel of tools in the place of the way home.
void BuildFullTestScene(Node& root);

} // namespace Korvel::Merge::Test
