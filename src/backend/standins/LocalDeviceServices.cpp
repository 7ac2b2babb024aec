/*
 * Answers for notifications, push messaging, screen recording and store review by writing each
 * request to the services log. Nothing reaches the system. Callers that wait for a result get it
 * through Sdk::AnswerLater, and the only state is a flag for initialized notifications and one for
 * a running recording.
 */
#include "backend/standins/LocalDeviceServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/ServicesLog.h"

namespace Korvel::Backend {

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels, PermissionAnswer answer) {
    Json ids = Json::array();
    for (const NotificationChannel& channel : channels)
        ids.push_back(channel.Id);
    ServicesLog::Write("Notifications", "Initialize", {{"Channels", ids}});
    Sdk::AnswerLater(WhileAlive(this, [this, answer = std::move(answer)] {
        // Set before the answer, so that the callback already finds the service initialized.
        _isInitialized = true;
        answer(true);
    }));
}

// The delay is logged in whole seconds from now: a delivery 90,400 milliseconds ahead is written
// as 90, and one in the past as a negative number. Delivery time and clock must both be local
// milliseconds.
void LocalNotifications::Schedule(const ScheduledNotification& notification) {
    ServicesLog::Write("Notifications", "Schedule",
                       {{"Group", notification.Group},
                        {"InSeconds", std::lround((notification.DeliveryTime - Time::LocalMilliseconds()) / 1000.0)},
                        {"Title", notification.Title},
                        {"Body", notification.Body},
                        {"LargeIcon", notification.LargeIcon},
                        {"Data", notification.Data}});
}

void LocalNotifications::CancelAll() {
    ServicesLog::Write("Notifications", "CancelAll");
}

void LocalNotifications::OpenSettings() {
    ServicesLog::Write("Notifications", "OpenSettings");
}

void LocalPushMessaging::GetToken(Action completed) {
    ServicesLog::Write("PushMessaging", "GetToken");
    Sdk::AnswerLater(WhileAlive(this, [this, completed = std::move(completed)] {
        // The token is raised before the callback, so whoever waits for completion can rely on its
        // listeners having run. It is built from the device's identifier, so it is the same for as
        // long as that is.
        TokenReceived.Raise("local-" + Device::UniqueIdentifier());
        CallIfSet(completed);
    }));
}

void LocalPushMessaging::DeleteToken(Action completed) {
    ServicesLog::Write("PushMessaging", "DeleteToken");
    Sdk::AnswerLater(std::move(completed));
}

void LocalScreenRecording::SetUserIdentifier(const std::string& id, const std::string& properties) {
    ServicesLog::Write("ScreenRecording", "SetUserIdentifier", {{"ID", id}, {"Properties", properties}});
}

// Only the flag changes, so that IsRecording agrees with the last call.
void LocalScreenRecording::StartRecording(int framesPerSecond) {
    ServicesLog::Write("ScreenRecording", "StartRecording", {{"FPS", framesPerSecond}});
    _isRecording = true;
}

void LocalScreenRecording::StopRecording() {
    ServicesLog::Write("ScreenRecording", "StopRecording");
    _isRecording = false;
}

void LocalStoreReview::RequestReviewFlow(std::function<void(std::optional<std::string>)> answer) {
    ServicesLog::Write("StoreReview", "RequestReviewFlow");
    // An empty optional stands for no review information, so the caller learns that there is
    // nothing to launch.
    Sdk::AnswerLater([answer = std::move(answer)] { answer(std::nullopt); });
}

void LocalStoreReview::LaunchReviewFlow(const std::string&) {
    ServicesLog::Write("StoreReview", "LaunchReviewFlow");
}

} // namespace Korvel::Backend
