#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// Every widget on one screen, with a button for each dialog and overlay, for whoever changes them.
void BuildWidgetsScene(Node& root);

} // namespace Korvel::Merge
