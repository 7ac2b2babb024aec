#pragma once

#include "engine/core/Namespace.h"
#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The managers of what is attached to items, each with a template for every kind.
void BuildObstacleManager(Node& parent);
void BuildPowerUpManager(Node& parent);

} // namespace Korvel::Merge
