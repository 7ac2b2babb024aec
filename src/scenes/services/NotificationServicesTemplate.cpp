/*
 * Puts the notification components on one node, in order of need: the initializer is built first
 * as the sender's argument, and the permission service takes the finished sender.
 */
#include "scenes/services/NotificationServicesTemplate.h"

#include "engine/scene/Node.h"
#include "services/notifications/NotificationPermissionService.h"
#include "services/notifications/PushNotificationManager.h"

namespace Korvel::Merge {

Ref<LocalNotificationSender> BuildNotificationServices(Node& parent) {
    Node& root = parent.AddChild("LocalNotificationSender");
    const auto sender = root.Add<LocalNotificationSender>(root.Add<LocalNotificationSubscriberInitializer>());
    root.Add<NotificationPermissionService>(sender);
    root.Add<PushNotificationManager>();
    return sender;
}

} // namespace Korvel::Merge
