#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "services/notifications/BaseLocalNotification.h"

namespace Korvel::Merge {

class Board;

/// A group of reminders that the sender asks whenever the game pauses.
class NotificationSubscriber {
public:
    using Notifications = std::vector<std::shared_ptr<BaseLocalNotification>>;

    virtual ~NotificationSubscriber() = default;

    std::vector<NotificationChannel> GetChannels() const;
    /// Those that are due.
    virtual std::vector<NotificationData> GetLastNotificationsData();

protected:
    explicit NotificationSubscriber(Notifications notifications) : _notifications(std::move(notifications)) {}

    Notifications _notifications;
};

/// Always has the same reminders.
class DefaultNotificationSubscriber : public NotificationSubscriber {
public:
    explicit DefaultNotificationSubscriber(Notifications notifications)
        : NotificationSubscriber(std::move(notifications)) {}
};

/// Makes its reminders anew from the board each time.
class UpdateableNotificationSubscriber : public NotificationSubscriber {
public:
    /// Until the first pause, `first` tells the channel.
    UpdateableNotificationSubscriber(Ref<Board> board, std::shared_ptr<BaseLocalNotification> first)
        : NotificationSubscriber({std::move(first)}), _board(board) {}

    std::vector<NotificationData> GetLastNotificationsData() override;

protected:
    virtual Notifications UpdateNotificationList() const = 0;

    Ref<Board> _board;
};

/// The producers with a long rest, soonest first, and spaced out so that they do not pester the player.
class ProducersUpdateableNotificationSubscriber : public UpdateableNotificationSubscriber {
public:
    using UpdateableNotificationSubscriber::UpdateableNotificationSubscriber;

private:
    Notifications UpdateNotificationList() const override;
};

/// Every crate.
class CratesUpdateableNotificationSubscriber : public UpdateableNotificationSubscriber {
public:
    using UpdateableNotificationSubscriber::UpdateableNotificationSubscriber;

private:
    Notifications UpdateNotificationList() const override;
};

} // namespace Korvel::Merge
