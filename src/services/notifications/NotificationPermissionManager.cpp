/*
 * Keeps the player's stored answer and the system's permission combined in one enabled state, and
 * announces when that changes. A yes starts the notification sender if needed and goes through
 * SetUserAccess, which stores the answer, refreshes the state and informs the derived class. The
 * sender's later reply refreshes the state again, this time by force. If the system blocks what
 * the player allowed, a popup can lead to the settings.
 */
#include "services/notifications/NotificationPermissionManager.h"

#include "data/player/PlayerData.h"
#include "data/player/SettingsData.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/core/Debugger.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/notifications/LocalNotificationSender.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

const char* Word(bool value) {
    return value ? "True" : "False";
}

} // namespace

int NotificationPermissionManager::GetUserAccess() {
    return Preferences::GetInt(PlayerPrefsKey::PushNotification, USER_DID_NOT_ASK);
}

void NotificationPermissionManager::RestoreState() {
    _notificationsEnabled = IsNotificationPermissionGranted();
    // The saved state can be out of date, for instance if the system's permission was withdrawn
    // between runs. Correcting it here sets the changed flag but does not raise the event.
    if ((Preferences::GetInt(LAST_NOTIFICATION_ENABLED_KEY) == ENABLED) != _notificationsEnabled)
        StoreState();
}

void NotificationPermissionManager::StoreState() {
    Preferences::SetInt(LAST_NOTIFICATION_ENABLED_KEY, _notificationsEnabled ? ENABLED : DISABLED);
    NotificationsEnabledValueChanged = true;
}

void NotificationPermissionManager::SetNotificationEnabled(bool value, bool forceUpdate) {
    // The new value is assigned even on the early return. Forcing stores and raises again although
    // the value is the same.
    if (std::exchange(_notificationsEnabled, value) == value && !forceUpdate)
        return;
    StoreState();
    Debugger::Log(FormatComposite("NOTIFICATION ENABLED EVENT RAISED {0}", Word(value)));
    NotificationsEnabledChanged.Raise(value);
}

void NotificationPermissionManager::TryToActivateNotificationByUser(bool activate) {
    // A no from a player who was never asked is only written down. After an earlier answer it
    // takes the full path, which also updates the settings and tells the derived class.
    if (!activate)
        return IsUserAccessAsked() ? SetUserAccess(USER_DENIED)
                                   : Preferences::SetInt(PlayerPrefsKey::PushNotification, USER_DENIED);

    if (!_sender->IsInitialized()) {
        // SetUserAccess below does not wait for this reply, so the state may have been worked out
        // before the system's answer. An empty response brings no answer, so it changes nothing.
        _sender->Initialize(WhileAlive(this, [this](std::optional<bool> response) {
            Debugger::Log("Initialized");
            if (!response)
                return;
            // The system's question has only now been answered.
            SetNotificationEnabled(IsNotificationPermissionGranted(), true);
            OnNotificationManagerInitialized();
        }));
    }
    SetUserAccess(USER_ALLOWED);
}

void NotificationPermissionManager::SetUserAccess(int access) {
    const int previous = GetUserAccess();
    // The first call in a run goes through even if the answer equals the stored one, so the
    // derived class still gets to act on it. Later repeats do no more than offer the settings when
    // the system blocks a yes.
    if (std::exchange(_isUserAccessHandled, true) && access == previous) {
        if (previous == USER_ALLOWED && !IsSystemNotificationsAllowed())
            CreateGoToSettingsPopup();
        return;
    }

    const bool isAllowed = access == USER_ALLOWED;
    Preferences::SetInt(PlayerPrefsKey::PushNotification, access);
    PlayerData::Settings().SetNotificationsDisabledByUser(!isAllowed);
    // Going from denied to allowed while the system blocks shows the popup; a first yes, with
    // previous still at USER_DID_NOT_ASK, does not.
    if (isAllowed && previous != USER_DID_NOT_ASK && !IsSystemNotificationsAllowed() &&
        FirebaseInitializer::IsDependencyChecked())
        CreateGoToSettingsPopup();
    // Reads the answer back from the preferences, so it must follow the write above.
    SetNotificationEnabled();
    if (IsUserAccessAsked())
        OnUserPermissionAllowed(IsUserPermissionGranted());
}

void NotificationPermissionManager::CreateGoToSettingsPopup() {
    const auto popup = PopupService::GetDialoguePopup(Localization::GetGoToSettingsPopupHeader(),
                                                      Localization::GetGoToSettingsPopupDescription());
    popup->Initialize(Localization::GetGoToSettingsPopupButton(), WhileAlive(this, [this, popup] {
                          popup->Hide();
                          OpenSystemSettings();
                      }));
    popup->Show();
}

DummyNotificationPermissionManager::DummyNotificationPermissionManager(Ref<LocalNotificationSender> sender)
    : NotificationPermissionManager(sender) {
    // The base constructor cannot do this, because IsSystemNotificationsAllowed is still pure
    // virtual there.
    RestoreState();
}

void DummyNotificationPermissionManager::OpenSystemSettings() {
    Debugger::Log("System settings opened");
}

void DummyNotificationPermissionManager::OnUserPermissionAllowed(bool allowed) {
    Debugger::Log(FormatComposite("User notification permission {0}", Word(allowed)));
}

} // namespace Korvel::Merge
