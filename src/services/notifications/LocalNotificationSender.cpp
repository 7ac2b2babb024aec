/*
 * Collects reminders from subscribers and hands them to the system's local notifications.
 * Initialize starts a routine that waits for the board, registers the subscribers and their
 * channels, and then passes on the system's permission answer. After that, pausing the app
 * rebuilds and schedules the whole list, while resuming clears it. The subscriber initializer
 * remembers what it added so that it can take the same objects out again when destroyed.
 */
#include "services/notifications/LocalNotificationSender.h"

#include <algorithm>

#include "board/mode/GameMode.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "engine/text/CompositeFormat.h"
#include "framework/core/Debugger.h"
#include "framework/routines/Yielders.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationPermissionService.h"
#include "widgets/App.h"

namespace Korvel::Merge {

namespace {

ILocalNotifications& System() {
    return Sdk::Get<ILocalNotifications>();
}

} // namespace

void LocalNotificationSubscriberInitializer::Initialize(LocalNotificationSender& sender, Board& board) {
    using std::make_shared;
    using List = NotificationSubscriber::Notifications;
    // Must be set before the first AddSubscriber, which passes each subscriber on through it.
    _sender = sender;
    AddSubscriber(make_shared<DefaultNotificationSubscriber>(List{make_shared<EnergyIsFullNotification>()}));
    AddSubscriber(make_shared<DefaultNotificationSubscriber>(List{make_shared<BoardIsFullLocalNotification>(board)}));
    AddSubscriber(
        make_shared<ProducersUpdateableNotificationSubscriber>(board, make_shared<ProducerReadyNotification>()));
    AddSubscriber(make_shared<CratesUpdateableNotificationSubscriber>(board, make_shared<CrateReadyNotification>()));
}

void LocalNotificationSubscriberInitializer::AddSubscriber(std::shared_ptr<NotificationSubscriber> subscriber) {
    _subscribers.push_back(subscriber);
    _sender->Subscribe(std::move(subscriber));
}

void LocalNotificationSubscriberInitializer::UnsubscribeAll() {
    // The list is emptied before the loop, so OnDestroy finds nothing left to do if UnsubscribeAll
    // was already called.
    for (const auto& subscriber : std::exchange(_subscribers, {})) {
        if (_sender)
            _sender->Unsubscribe(subscriber);
    }
}

void LocalNotificationSubscriberInitializer::OnDestroy() {
    UnsubscribeAll();
    BaseComponent::OnDestroy();
}

void LocalNotificationSender::Initialize(ILocalNotifications::PermissionAnswer callback) {
    if (!callback)
        callback = [](std::optional<bool>) {};
    // The flag goes up before the routine has finished, so a second call made while the board is
    // still awaited does not start another setup. IsInitialized therefore means that setup was
    // requested, not that the system has answered.
    if (std::exchange(_isInitialized, true)) {
        Debugger::Log("Is already initialized");
        return callback(std::nullopt);
    }
    StartRoutine(SetUp(std::move(callback)));
}

Routine LocalNotificationSender::SetUp(ILocalNotifications::PermissionAnswer callback) {
    while (!App::Get<GameMode>())
        co_await Yielders::FixedUpdate();
    // This subscribes the game's reminders, so it has to come before the channels are gathered;
    // otherwise the list below would lack theirs.
    _initializer->Initialize(*this, App::Get<GameMode>()->GetBoard());

    std::vector<NotificationChannel> channels;
    for (const auto& subscriber : _subscribers) {
        for (const NotificationChannel& channel : subscriber->GetChannels()) {
            // Channels are told apart by Id alone. When two subscribers share one, the first one's
            // name and description are kept.
            if (std::ranges::count(channels, channel.Id, &NotificationChannel::Id) == 0)
                channels.push_back(channel);
        }
    }
    // The callback gets the answer first, and the cleanup follows whether permission was granted
    // or not.
    System().Initialize(channels, WhileAlive(this, [this, callback](std::optional<bool> isGranted) {
                            callback(isGranted);
                            // An earlier run has left its reminders behind.
                            CancelNotifications();
                        }));
}

void LocalNotificationSender::Subscribe(std::shared_ptr<NotificationSubscriber> subscriber) {
    if (std::ranges::count(_subscribers, subscriber) == 0)
        _subscribers.push_back(std::move(subscriber));
}

void LocalNotificationSender::Unsubscribe(const std::shared_ptr<NotificationSubscriber>& subscriber) {
    std::erase(_subscribers, subscriber);
}

// Works in two passes: Save first merges everything by unique identifier, and only then is
// anything scheduled. If two subscribers return the same identifier, the system gets one
// notification, with the later content. Starting from a cancelled state keeps repeated calls from
// piling up reminders.
void LocalNotificationSender::CreateNotifications() {
    CancelNotifications();
    for (const auto& subscriber : _subscribers) {
        for (NotificationData& data : subscriber->GetLastNotificationsData())
            Save(std::move(data));
    }
    for (const NotificationData& data : _notifications) {
        Debugger::Log("Notification created " + data.UniqueIdentifier);
        // The delay becomes a point in time on the local clock, in milliseconds: 90 seconds from a
        // clock of 1,000,000 gives 1,090,000. Identifier, not UniqueIdentifier, travels as the
        // data, and it is what OnApplicationPause logs on return.
        System().Schedule({.Title = data.Title,
                           .Body = data.Message,
                           .Group = data.Channel.Id,
                           .SmallIcon = data.SmallIcon,
                           .LargeIcon = data.LargeIcon,
                           .DeliveryTime = Time::LocalMilliseconds() + data.Time.TotalMilliseconds(),
                           .Data = data.Identifier});
    }
}

void LocalNotificationSender::CancelNotifications() {
    // Both sides are cleared together, so the stored list does not keep entries that the system
    // has dropped.
    _notifications.clear();
    System().CancelAll();
}

void LocalNotificationSender::Save(NotificationData data) {
    // An entry with the same identifier is overwritten in place, keeping its position in the list.
    const auto stored = std::ranges::find(_notifications, data.UniqueIdentifier, &NotificationData::UniqueIdentifier);
    if (stored != _notifications.end()) {
        *stored = std::move(data);
        return;
    }
    Debugger::Log(FormatComposite("Notification initialized or updated: {0} {1} {2} {3}", data.UniqueIdentifier,
                                  data.Title, data.Message, data.Time.ToString(R"(d\.hh\:mm\:ss)")));
    _notifications.push_back(std::move(data));
}

void LocalNotificationSender::OnApplicationPause(bool isPaused) {
    const ILocalNotifications* system = Sdk::Find<ILocalNotifications>();
    // A pause can arrive before setup has reached the system, and then nothing is scheduled or
    // cancelled.
    if (!system || !system->IsInitialized())
        return;
    if (const auto last = isPaused ? std::nullopt : system->LastNotification())
        Debugger::Log(last->Data);

    const auto permission = NotificationPermissionService::Current();
    // Cancelling covers two cases: a resume, when the player is back and needs no reminder, and a
    // pause without permission, when reminders from an earlier pause must not linger.
    if (isPaused && permission && permission->IsNotificationPermissionGranted())
        CreateNotifications();
    else
        CancelNotifications();
}

} // namespace Korvel::Merge
