#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The energy and diamond popups, which open whenever such a price cannot be paid.
void BuildShortagePopups(Node& parent);

} // namespace Korvel::Merge
