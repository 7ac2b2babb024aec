#pragma once

#include "framework/pool/NotificationManager.h"

namespace Korvel::Merge {

/// The floating texts, in red, white, orange and purple.
Ref<NotificationManager> BuildNotificationManager(Node& parent);

} // namespace Korvel::Merge
