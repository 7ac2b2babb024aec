#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The hub and its seven sinks. The hub listens to the advert service that it finds, so that comes first.
void BuildAnalytics(Node& parent);

} // namespace Korvel::Merge
