#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

void BuildGameScene(Node& root);

} // namespace Korvel::Merge
