#pragma once

#include <memory>

#include "framework/core/BaseComponent.h"
#include "services/notifications/NotificationPermissionManager.h"

namespace Korvel::Merge {

/// Holds the scene's permission manager, and has it look again whenever the game resumes.
class NotificationPermissionService : public BaseComponent {
public:
    explicit NotificationPermissionService(Ref<LocalNotificationSender> sender) : _sender(sender) {}

    /// Null while the scene has no service.
    static Ref<NotificationPermissionManager> Current();

private:
    void OnCreated() override;
    void OnApplicationPause(bool isPaused) override;

    Ref<LocalNotificationSender> _sender;
    std::shared_ptr<NotificationPermissionManager> _manager;
};

} // namespace Korvel::Merge
