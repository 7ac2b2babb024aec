#pragma once

#include <optional>

#include "services/notifications/NotificationPermissionManager.h"

namespace Korvel::Merge {

/// Asks the device, and keeps its push token in step with the player's answer.
class AndroidNotificationPermissionManager final : public NotificationPermissionManager {
public:
    static constexpr int ANDROID_PERMISSION_REQUIRED_API_LEVEL = 33;

    explicit AndroidNotificationPermissionManager(Ref<LocalNotificationSender> sender);

    static bool IsApiLevelPermissionRequired();
    bool IsSystemNotificationsAllowed() const override;
    void OpenSystemSettings() override;

private:
    enum class TokenAction { Get, Delete };

    void OnUserPermissionAllowed(bool allowed) override;
    void OnNotificationManagerInitialized() override;
    void RunPendingTokenAction();

    /// One action runs at a time, and of those that come meanwhile only the last counts.
    std::optional<TokenAction> _pendingAction;
    bool _isActionRunning = false;
};

} // namespace Korvel::Merge
