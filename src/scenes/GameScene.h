#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The game clock, which starts from the time that the data source gives.
void AddClock(Node& managers);

void BuildGameScene(Node& root);

} // namespace Korvel::Merge
