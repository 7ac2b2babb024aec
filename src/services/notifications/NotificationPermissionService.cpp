/*
 * Creates the scene's permission manager and puts it in a static slot, where code without a
 * reference to the component can find it.
 */
#include "services/notifications/NotificationPermissionService.h"

#include "engine/core/Statics.h"
#include "services/notifications/AndroidNotificationPermissionManager.h"

namespace Korvel::Merge {

namespace {

Static<Ref<NotificationPermissionManager>> current;

} // namespace

Ref<NotificationPermissionManager> NotificationPermissionService::Current() {
    return *current;
}

void NotificationPermissionService::OnCreated() {
    _manager = std::make_shared<AndroidNotificationPermissionManager>(_sender);
    *current = _manager;
}

void NotificationPermissionService::OnApplicationPause(bool isPaused) {
    // Only a resume checks, since the player may have changed the system's setting while away.
    if (!isPaused)
        _manager->CheckSystemPermissions();
}

} // namespace Korvel::Merge
