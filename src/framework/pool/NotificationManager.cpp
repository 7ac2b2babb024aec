#include "framework/pool/NotificationManager.h"

#include "framework/pool/Notification.h"

namespace Korvel {

namespace {

/// Between a control's edge and the middle of a text about it.
constexpr float Clearance = 56;
/// Two texts nearer than this, across and up, would lie on each other.
constexpr float SideBySide = 400;
constexpr float LineApart = 64;

/// The drawing order that a node takes from the nearest of its ancestors that sets one.
std::optional<int> SortingOrderOf(const Node& node) {
    for (const Node* place = &node; place; place = place->Parent().Get()) {
        if (place->SortingOrder())
            return place->SortingOrder();
    }
    return std::nullopt;
}

} // namespace

void NotificationManager::Show(const std::string& message, const std::string& templateName, Vector2 position) {
    ShowMessage(message, templateName, position);
}

void NotificationManager::ShowAbout(const std::string& message, const std::string& templateName, const Node& control,
                                    Side side) {
    const Rect bounds = control.Bounds();
    const float y = side == Side::Above ? bounds.Max.Y + Clearance : bounds.Min.Y - Clearance - Notification::Rise;
    const auto notification = ShowMessage(message, templateName, {bounds.Center().X, y});
    if (!notification)
        return;
    // Where the control lies above the floating texts, as on a popup, the text goes just above what it lies on.
    const std::optional<int> order = SortingOrderOf(control);
    const std::optional<int> own = SortingOrderOf(*_canvas);
    if (order && (!own || *order > *own))
        notification->GetNode().SetSortingOrder(*order + 1);
}

Ref<Notification> NotificationManager::ShowMessage(const std::string& message, const std::string& templateName,
                                                   Vector2 position) {
    for (const Ref<Notification>& shown : std::vector(_notifications)) {
        if (shown && shown->Message() == message)
            shown->Destruct();
    }
    // Another text where this one would show keeps its place, and this one goes above it.
    for (const Ref<Notification>& shown : _notifications) {
        const Vector2 there = shown->GetNode().Position();
        if (std::abs(there.X - position.X) < SideBySide && std::abs(there.Y - position.Y) < LineApart)
            position.Y = there.Y + LineApart;
    }
    const auto notification = GetNotification(templateName, position);
    if (notification)
        notification->SetMessage(message);
    return notification;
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
    notification->GetNode().SetSortingOrder(std::nullopt);
    notification->GetNode().SetPosition(position);
    notification->Destructed.Subscribe(this, &NotificationManager::Notification_Destructed);
    _notifications.push_back(notification);
    notification->Play();
    return notification;
}

void NotificationManager::Notification_Destructed(BaseComponent& notification) {
    notification.Destructed.Unsubscribe(this, &NotificationManager::Notification_Destructed);
    std::erase_if(_notifications, [&](const Ref<Notification>& shown) { return shown.Get() == &notification; });
}

} // namespace Korvel
