#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// Every piece of the theme on one screen, for whoever changes it.
void BuildGalleryScene(Node& root);

} // namespace Korvel::Merge
