#pragma once

#include <optional>

#include "data/player/SettingsData.h"
#include "services/notifications/NotificationData.h"

namespace Korvel::Merge {

/// One kind of reminder, which knows whether and when it is due.
class BaseLocalNotification {
public:
    virtual ~BaseLocalNotification() = default;

    virtual NotificationType Type() const = 0;
    const NotificationChannel& Channel() const { return _channel; }
    /// What to schedule now, if anything.
    virtual std::optional<NotificationData> GetLastNotificationData() = 0;

protected:
    explicit BaseLocalNotification(NotificationChannel channel) : _channel(std::move(channel)) {}

    /// Travels with the notification as its data.
    virtual std::string Identifier() const { return _channel.Id; }
    virtual std::string UniqueIdentifier() const { return Identifier(); }
    virtual std::string LocalizationId() const { return Identifier(); }
    /// How many wordings the string table has.
    virtual int MaxRandomContent() const { return 1; }
    virtual std::string Title(int variant) const;
    virtual std::string Message(int variant) const;
    virtual std::string SmallIcon() const { return {}; }
    virtual std::string LargeIcon() const { return {}; }

    /// Nothing if the player has switched this kind off.
    std::optional<NotificationData> CreateNotificationData(int delaySeconds) const;

private:
    NotificationChannel _channel;
};

} // namespace Korvel::Merge
