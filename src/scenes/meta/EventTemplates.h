#pragma once

#include "meta/events/popups/EventPopup.h"

namespace Korvel::Merge {

/// Each event's page, help panel, button and customer, under the names that the catalogues give them.
void RegisterEventTemplates();
Ref<EventPopup> BuildEventPopup(Node& parent);

} // namespace Korvel::Merge
