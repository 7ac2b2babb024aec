#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"
#include "framework/services/NotificationService.h"

namespace Korvel {

class Notification;
class PoolManager;

/// Shows floating texts from the PoolManager that is already on its node; a template's name is its pool identifier.
/// A text that is already showing goes when it is shown again, so that repeated texts never pile up.
class NotificationManager : public BaseComponent, public INotificationService {
public:
    struct Wiring {
        /// The parent of what is shown.
        Ref<Node> Canvas;
        /// While this many show, further ones are dropped.
        int Limit = 10;
    };
    explicit NotificationManager(Wiring wiring) : _canvas(wiring.Canvas), _limit(wiring.Limit) {}

    void Show(const std::string& message, const std::string& templateName, Vector2 position) override;
    void Show(const std::string& templateName, Vector2 position) override;
    void ShowAbout(const std::string& message, const std::string& templateName, const Node& control,
                   Side side) override;

private:
    void OnCreated() override;
    Ref<Notification> GetNotification(const std::string& templateName, Vector2 position);
    Ref<Notification> ShowMessage(const std::string& message, const std::string& templateName, Vector2 position);
    void Notification_Destructed(BaseComponent& notification);

    Ref<Node> _canvas;
    int _limit;
    Ref<PoolManager> _poolManager;
    std::vector<Ref<Notification>> _notifications;
};

} // namespace Korvel
