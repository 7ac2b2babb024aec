/*
 * Combines Android's notification permission with the player's answer and fetches or deletes the
 * push token to match. Each answer becomes a pending token action, and a completed action starts
 * the next one. That chain relies on two shared fields, the pending slot and the running flag.
 */
#include "services/notifications/AndroidNotificationPermissionManager.h"

#include "engine/device/Device.h"
#include "engine/sdk/ILocalNotifications.h"
#include "engine/sdk/IPushMessaging.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/Debugger.h"
#include "services/notifications/PushNotificationManager.h"

namespace Korvel::Merge {

AndroidNotificationPermissionManager::AndroidNotificationPermissionManager(Ref<LocalNotificationSender> sender)
    : NotificationPermissionManager(sender) {
    RestoreState();
}

bool AndroidNotificationPermissionManager::IsApiLevelPermissionRequired() {
    return Device::ApiLevel() >= ANDROID_PERMISSION_REQUIRED_API_LEVEL;
}

bool AndroidNotificationPermissionManager::IsSystemNotificationsAllowed() const {
    const ILocalNotifications& system = Sdk::Get<ILocalNotifications>();
    // From API level 33 posting is a permission of its own, so that is what gets asked; below it
    // there is only the general switch.
    return IsApiLevelPermissionRequired() ? system.IsPostingPermitted() : system.AreNotificationsEnabled();
}

void AndroidNotificationPermissionManager::OpenSystemSettings() {
    Sdk::Get<ILocalNotifications>().OpenSettings();
}

void AndroidNotificationPermissionManager::OnUserPermissionAllowed(bool allowed) {
    _pendingAction = allowed ? TokenAction::Get : TokenAction::Delete;
    RunPendingTokenAction();
}

void AndroidNotificationPermissionManager::OnNotificationManagerInitialized() {
    PushNotificationManager::InitializeFirebase();
    OnUserPermissionAllowed(IsUserPermissionGranted());
}

void AndroidNotificationPermissionManager::RunPendingTokenAction() {
    // A request that arrives during a run just stays in the slot. If Delete and then Get come
    // while a Get is running, Get overwrites Delete and runs next.
    if (_isActionRunning || !_pendingAction)
        return;
    _isActionRunning = true;
    // Emptying the slot here lets a newer request be told apart from the one being started.
    const bool isFetch = std::exchange(_pendingAction, std::nullopt) == TokenAction::Get;
    const Action completed = WhileAlive(this, [this, isFetch] {
        Debugger::Log(isFetch ? "Firebase token created" : "firebase token deleted");
        _isActionRunning = false;
        RunPendingTokenAction();
    });
    IPushMessaging& messaging = Sdk::Get<IPushMessaging>();
    isFetch ? messaging.GetToken(completed) : messaging.DeleteToken(completed);
}

} // namespace Korvel::Merge
