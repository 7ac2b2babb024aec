#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "services/notifications/NotificationSubscriber.h"

namespace Korvel::Merge {

class LocalNotificationSender;

/// Makes the game's subscribers, and takes them back from the sender when it goes.
class LocalNotificationSubscriberInitializer : public BaseComponent {
public:
    void Initialize(LocalNotificationSender& sender, Board& board);
    void AddSubscriber(std::shared_ptr<NotificationSubscriber> subscriber);
    void UnsubscribeAll();

private:
    void OnDestroy() override;

    Ref<LocalNotificationSender> _sender;
    std::vector<std::shared_ptr<NotificationSubscriber>> _subscribers;
};

/// Schedules the reminders that are due when the game pauses, and cancels them all when it resumes.
class LocalNotificationSender : public BaseComponent {
public:
    explicit LocalNotificationSender(Ref<LocalNotificationSubscriberInitializer> initializer)
        : _initializer(initializer) {}

    /// Sets up once, as soon as there is a board. A later call is answered at once, with nothing.
    void Initialize(ILocalNotifications::PermissionAnswer callback = {});
    bool IsInitialized() const { return _isInitialized; }

    void Subscribe(std::shared_ptr<NotificationSubscriber> subscriber);
    void Unsubscribe(const std::shared_ptr<NotificationSubscriber>& subscriber);

    void CreateNotifications();
    void CancelNotifications();

private:
    void OnApplicationPause(bool isPaused) override;
    Routine SetUp(ILocalNotifications::PermissionAnswer callback);
    void Save(NotificationData data);

    Ref<LocalNotificationSubscriberInitializer> _initializer;
    std::vector<std::shared_ptr<NotificationSubscriber>> _subscribers;
    std::vector<NotificationData> _notifications;
    bool _isInitialized = false;
};

} // namespace Korvel::Merge
