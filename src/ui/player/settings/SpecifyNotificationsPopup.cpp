/*
 * Keeps the master switch and the rows in line with the notification permission while the popup is
 * shown. SetRows gives the first state, and Permission_NotificationsEnabledChanged then follows
 * the changes until OnHide unsubscribes. A tap on the master switch only passes the wish on to the
 * permission; the rows change when its event comes back.
 */
#include "ui/player/settings/SpecifyNotificationsPopup.h"

#include "data/player/PlayerData.h"
#include "ui/player/settings/SpecifyNotificationButton.h"
#include "widgets/buttons/SwitchButton.h"

namespace Korvel::Merge {

void SpecifyNotificationsPopup::OnShow() {
    if (!_permission)
        return;
    _hasShown = true;
    SetRows(Storing::Yes);
    // Subscribed after SetRows, so that setting the master switch there does not count as a
    // request by the player.
    _wiring.NotificationsMasterButton->Changed.Subscribe(
        this, [this](SwitchButton&, bool isOn) { _permission->TryToActivateNotificationByUser(isOn); });
    _permission->NotificationsEnabledChanged.Subscribe(
        this, &SpecifyNotificationsPopup::Permission_NotificationsEnabledChanged);
}

void SpecifyNotificationsPopup::OnWarm() {
    // As the showing will set them, storing nothing: the player may never open it.
    if (_permission)
        SetRows(Storing::No);
}

void SpecifyNotificationsPopup::OnHide() {
    // Without the _hasShown check, a hide before the first showing would clear the changed flag
    // before that showing could read it.
    if (!_permission || !_hasShown)
        return;
    _permission->NotificationsEnabledValueChanged = false;
    _permission->NotificationsEnabledChanged.Unsubscribe(this);
    _wiring.NotificationsMasterButton->Changed.Unsubscribe(this);
}

void SpecifyNotificationsPopup::CreateRows() {
    for (const NotificationType type : PlayerData::Settings().GetLocalNotificationTypes())
        _spawnedButtons.emplace_back(_wiring.Prefab(_wiring.Target))->SetType(type);
}

void SpecifyNotificationsPopup::SetRows(Storing storing) {
    if (_spawnedButtons.empty())
        CreateRows();
    const bool isGranted = _permission->IsNotificationPermissionGranted();
    _wiring.NotificationsMasterButton->SetOn(isGranted);
    for (const auto& row : _spawnedButtons) {
        // A permission that has just been given switches every kind on.
        const bool staysOff = !_permission->NotificationsEnabledValueChanged &&
                              PlayerData::Settings().GetLocalNotificationTypeDisabled(row->Type());
        // There are three cases: no permission turns the row off and locks it, a fresh permission
        // turns it on, and otherwise the stored choice decides, without locking the switch.
        if (storing == Storing::Yes)
            row->SetState(!isGranted || staysOff, !isGranted);
        else
            row->ShowAhead(!isGranted || staysOff, !isGranted);
    }
}

void SpecifyNotificationsPopup::Permission_NotificationsEnabledChanged(bool isEnabled) {
    _wiring.NotificationsMasterButton->SetOn(isEnabled);
    // Each row takes the permission's state, whatever was stored for it before. The true locks the
    // switches when the permission is withdrawn.
    for (const auto& row : _spawnedButtons)
        row->SetState(!isEnabled, true);
    _permission->NotificationsEnabledValueChanged = false;
}

} // namespace Korvel::Merge
