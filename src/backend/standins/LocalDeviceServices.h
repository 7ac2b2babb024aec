#pragma once

#include "engine/sdk/ILocalNotifications.h"
#include "engine/sdk/IPushMessaging.h"
#include "engine/sdk/IScreenRecording.h"
#include "engine/sdk/IStoreReview.h"

namespace Korvel::Backend {

/// Stands in for the system's notifications. It allows them all, and only notes them in the services log.
class LocalNotifications : public ILocalNotifications, public Object {
public:
    void Initialize(const std::vector<NotificationChannel>& channels, PermissionAnswer answer) override;
    bool IsInitialized() const override { return _isInitialized; }
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override;
    std::optional<ScheduledNotification> LastNotification() const override { return std::nullopt; }
    bool IsPostingPermitted() const override { return true; }
    bool AreNotificationsEnabled() const override { return true; }
    void OpenSettings() override;

private:
    bool _isInitialized = false;
};

/// Stands in for push messaging, with a token that leads nowhere.
class LocalPushMessaging : public IPushMessaging, public Object {
public:
    void GetToken(Action completed) override;
    void DeleteToken(Action completed) override;
};

/// Stands in for screen recording, and records nothing.
class LocalScreenRecording : public IScreenRecording {
public:
    void SetUserIdentifier(const std::string& id, const std::string& properties) override;
    bool IsRecording() const override { return _isRecording; }
    void StartRecording(int framesPerSecond) override;
    void StopRecording() override;

private:
    bool _isRecording = false;
};

/// Reports that there is no store.
class LocalStoreReview : public IStoreReview {
public:
    void RequestReviewFlow(std::function<void(std::optional<std::string>)> answer) override;
    void LaunchReviewFlow(const std::string& reviewInfo) override;
};

} // namespace Korvel::Backend
