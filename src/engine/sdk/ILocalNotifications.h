#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// A kind of notification, as the system's settings list it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct ScheduledNotification {
    std::string Title;
    std::string Body;
    std::string Group;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Milliseconds since 1970 on the device's own clock.
    std::int64_t DeliveryTime = 0;
    std::string Data;
};

/// The system's notifications: those that the game schedules for itself, and whether it may show any.
class ILocalNotifications {
public:
    /// Whether the system lets the game post; nothing if it was not asked.
    using PermissionAnswer = std::function<void(std::optional<bool> isGranted)>;

    virtual ~ILocalNotifications() = default;

    /// Registers the channels and asks for the posting permission where there is one. Answers on a later frame.
    virtual void Initialize(const std::vector<NotificationChannel>& channels, PermissionAnswer answer) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
    /// The one from which the game was opened.
    virtual std::optional<ScheduledNotification> LastNotification() const = 0;

    /// Newer systems have a permission to post, and older ones only a switch in their settings.
    virtual bool IsPostingPermitted() const = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    virtual void OpenSettings() = 0;
};

} // namespace Korvel::Engine
