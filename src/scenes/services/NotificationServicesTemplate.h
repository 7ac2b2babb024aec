#pragma once

#include "services/notifications/LocalNotificationSender.h"

namespace Korvel::Merge {

/// The sender, with the permission service and the push manager beside it.
Ref<LocalNotificationSender> BuildNotificationServices(Node& parent);

} // namespace Korvel::Merge
