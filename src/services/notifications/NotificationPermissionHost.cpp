/*
 * Creates the Android permission manager, publishes it for Current to return, and has it check the
 * system's permission again on each resume.
 */
#include "services/notifications/NotificationPermissionHost.h"

#include "engine/core/Statics.h"
#include "services/notifications/AndroidNotificationPermissionManager.h"

namespace Korvel::Merge {

namespace {

Static<Ref<NotificationPermissionManager>> current;

} // namespace

Ref<NotificationPermissionManager> NotificationPermissionHost::Current() {
    return *current;
}

void NotificationPermissionHost::OnCreated() {
    _manager = std::make_shared<AndroidNotificationPermissionManager>(_sender);
    *current = _manager;
}

void NotificationPermissionHost::OnApplicationPause(bool isPaused) {
    // OnCreated must have run by now, since it is what fills _manager.
    if (!isPaused)
        _manager->CheckSystemPermissions();
}

} // namespace Korvel::Merge
