/*
 * Collects the reminders that are due, from a fixed list or from one made out of the board's
 * producers. A fixed group only walks through its list. An updateable group first replaces the
 * list with what UpdateNotificationList returns and then runs the same walk, so both kinds answer
 * through GetLastNotificationsData.
 */
#include "services/notifications/NotificationSubscriber.h"

#include <map>

#include "board/Board.h"
#include "data/config/DataService.h"
#include "data/producers/ProducerItemData.h"
#include "data/rules/FeatureRules.h"
#include "services/notifications/LocalNotifications.h"

namespace Korvel::Merge {

namespace {

std::vector<std::shared_ptr<ItemData>> ProducerRecords(const Board& board, bool crates) {
    return board.GetDatas([crates](const ItemData& item) {
        // The cast leaves only producers, and the flag then picks either the crates or all the
        // others, so no record lands in both groups.
        return dynamic_cast<const BaseProducerItemData*>(&item) && DataService::Current().IsCrate(item.ID) == crates;
    });
}

} // namespace

std::vector<NotificationChannel> NotificationSubscriber::GetChannels() const {
    std::vector<NotificationChannel> channels;
    for (const auto& notification : _notifications)
        channels.push_back(notification->Channel());
    return channels;
}

std::vector<NotificationData> NotificationSubscriber::GetLastNotificationsData() {
    std::vector<NotificationData> due;
    for (const auto& notification : _notifications) {
        // A reminder that is not due returns an empty optional and is skipped.
        if (auto data = notification->GetLastNotificationData())
            due.push_back(std::move(*data));
    }
    return due;
}

std::vector<NotificationData> UpdateableNotificationSubscriber::GetLastNotificationsData() {
    // The list must be replaced before the base walks it. GetChannels also reads this list, so
    // from here on it reports the new reminders' channels.
    _notifications = UpdateNotificationList();
    return NotificationSubscriber::GetLastNotificationsData();
}

auto ProducersUpdateableNotificationSubscriber::UpdateNotificationList() const -> Notifications {
    const auto shortestRest = static_cast<float>(LocalNotificationRules::GetProducerLimitTime());
    // Sorts by seconds until due. A multimap keeps producers that share the same delay, where a
    // map would drop all but one.
    std::multimap<double, std::shared_ptr<BaseLocalNotification>> byDelay;
    for (const auto& item : ProducerRecords(_board, false)) {
        const auto notification = std::make_shared<ProducerReadyNotification>(item);
        const auto data = notification->GetLastNotificationData();
        if (data && notification->InitialCooldownValue() >= shortestRest)
            byDelay.emplace(data->Time.TotalSeconds(), notification);
    }

    const int spacing = LocalNotificationRules::GetBetweenProducerMinimumTime();
    Notifications kept;
    double lastDelay = 0;
    for (const auto& [delay, notification] : byDelay) {
        // The gap is measured from the last reminder kept, not the last one looked at. With a
        // spacing of 600 and delays of 1000, 1300 and 1700, the second is dropped (300 after the
        // first) and the third is kept (700 after the first).
        if (lastDelay == 0 || delay - lastDelay >= spacing) {
            kept.push_back(notification);
            lastDelay = delay;
        }
    }
    return kept;
}

auto CratesUpdateableNotificationSubscriber::UpdateNotificationList() const -> Notifications {
    Notifications crates;
    for (const auto& item : ProducerRecords(_board, true))
        crates.push_back(std::make_shared<CrateReadyNotification>(item));
    return crates;
}

} // namespace Korvel::Merge
