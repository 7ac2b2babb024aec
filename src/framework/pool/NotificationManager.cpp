#include "framework/pool/NotificationManager.h"

#include "framework/pool/Notification.h"

namespace Korvel {

void NotificationManager::Show(const std::string& message, const std::string& templateName, Vector2 position) {
    if (const auto notification = GetNotification(templateName, position))
        notification->SetMessage(message);
}

void NotificationManager::Show(const std::string& templateName, Vector2 position) {
    GetNotification(templateName, position);
}

void NotificationManager::OnCreated() {
    _poolManager = GetNode().Get<PoolManager>();
}

Ref<Notification> NotificationManager::GetNotification(const std::string& templateName, Vector2 position) {
    if (std::ssize(_notifications) >= _limit)
        return nullptr;
    const auto notification = _poolManager->Get<Notification>(templateName);
    if (!notification)
        return nullptr;
    notification->GetNode().SetParent(_canvas, Keep::Local);
    notification->GetNode().SetPosition(position);
    notification->Destructed.Subscribe(this, &NotificationManager::Notification_Destructed);
    _notifications.push_back(notification);
    notification->Play();
    return notification;
}

void NotificationManager::Notification_Destructed(BaseComponent& notification) {
    notification.Destructed.Unsubscribe(this, &NotificationManager::Notification_Destructed);
    std::erase(_notifications, &notification);
}

} // namespace Korvel
