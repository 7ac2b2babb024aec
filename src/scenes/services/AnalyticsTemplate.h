#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The hub and its seven sinks. The hub listens to the advert service that it finds, so that comes first.
void BuildAnalytics(Node& parent);
/// The publisher's own analytics and its advert manager, which run by themselves for the rest of the run.
void BuildPublisherAnalytics(Node& parent);

} // namespace Korvel::Merge
