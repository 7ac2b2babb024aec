#pragma once

#include "ui/player/settings/INotificationPermission.h"

namespace Korvel::Merge {

class LocalNotificationSender;

/// Decides whether the game may notify: the player must have said yes in the game, and the system must allow it.
class NotificationPermissionManager : public Object, public INotificationPermission {
public:
    /// The player's stored answer.
    static constexpr int USER_DID_NOT_ASK = 0;
    static constexpr int USER_ALLOWED = 1;
    static constexpr int USER_DENIED = 2;
    /// Where the combined state is kept between runs, and as what.
    static constexpr char LAST_NOTIFICATION_ENABLED_KEY[] = "NotificationEnabled";
    static constexpr int ENABLED = 1;
    static constexpr int DISABLED = 0;

    static int GetUserAccess();
    static bool IsUserAccessAsked() { return GetUserAccess() != USER_DID_NOT_ASK; }
    static bool IsUserPermissionGranted() { return GetUserAccess() == USER_ALLOWED; }
    bool IsNotificationPermissionGranted() const override { return IsUserPermissionGranted() && IsSystemNotificationsAllowed(); }
    /// The combined state as it was last worked out.
    bool NotificationsEnabled() const { return _notificationsEnabled; }

    /// The player's yes or no.
    void TryToActivateNotificationByUser(bool activate) override;
    void SetUserAccess(int access);
    void SetNotificationEnabled(bool value, bool forceUpdate);
    void SetNotificationEnabled() { SetNotificationEnabled(IsNotificationPermissionGranted(), false); }
    /// The player may have been to the system's settings.
    void CheckSystemPermissions() { SetNotificationEnabled(); }
    void CreateGoToSettingsPopup();

    virtual bool IsSystemNotificationsAllowed() const = 0;
    virtual void OpenSystemSettings() = 0;

protected:
    explicit NotificationPermissionManager(Ref<LocalNotificationSender> sender) : _sender(sender) {}

    /// Works the state out, silently. The last thing that a derived constructor does, since it asks the system.
    void RestoreState();
    virtual void OnUserPermissionAllowed(bool allowed) = 0;
    virtual void OnNotificationManagerInitialized() = 0;

private:
    void StoreState();

    Ref<LocalNotificationSender> _sender;
    bool _notificationsEnabled = false;
    bool _isUserAccessHandled = false;
};

/// Runs the rules without a system behind them.
class DummyNotificationPermissionManager : public NotificationPermissionManager {
public:
    explicit DummyNotificationPermissionManager(Ref<LocalNotificationSender> sender);

    void SetSystem(bool isAllowed) { _isSystemAllowed = isAllowed; }
    bool IsSystemNotificationsAllowed() const override { return _isSystemAllowed; }
    void OpenSystemSettings() override;

private:
    void OnUserPermissionAllowed(bool allowed) override;
    void OnNotificationManagerInitialized() override {}

    bool _isSystemAllowed = true;
};

} // namespace Korvel::Merge
