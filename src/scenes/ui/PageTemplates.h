#pragma once

#include "engine/scene/Node.h"
#include "ui/screens/FrozenList.h"

namespace Korvel::Merge {

/// A vertical list for a page. Rows go under its content.
FrozenList BuildFrozenList(Node& parent, const Placement& placement, float spacing);

/// Each of these fills a node that covers the screen, and adds the page's behaviour to it.
void BuildBookPage(Node& page);
void BuildLeaderboardPage(Node& page);
void BuildSettingsPage(Node& page);

} // namespace Korvel::Merge
