#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Korvel::Merge {

/// What the settings need to know about the permission to post notifications.
class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;

    Event<bool> NotificationsEnabledChanged;
    /// Set when the permission changes, and cleared by the settings once they have followed.
    bool NotificationsEnabledValueChanged = false;

    virtual bool IsNotificationPermissionGranted() const = 0;
    virtual void TryToActivateNotificationByUser(bool isOn) = 0;
};

} // namespace Korvel::Merge
