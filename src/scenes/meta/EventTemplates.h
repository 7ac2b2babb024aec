#pragma once

#include "meta/events/EventManager.h"
#include "scenes/GameLayers.h"

namespace Korvel::Merge {

/// Each event's page, help panel, button and customer, under the names that the catalogues give them.
void RegisterEventTemplates();
/// The popup, the manager, and a column for the buttons down the right edge of `home`.
Ref<EventManager> BuildEvents(const GameLayers& layers, Node& home, Ref<CustomerTaskManager> customers, Ref<LevelManager> levels);

} // namespace Korvel::Merge
