/*
 * Works out when each kind of reminder is due, from the player's energy, the board or the clock on
 * an item's obstacle. Each GetLastNotificationData returns nothing if its condition does not hold,
 * and otherwise passes a delay in seconds to CreateNotificationData, which may still decline. The
 * item reminders share AtEndOf for the remaining time and build their identifiers from the item.
 */
#include "services/notifications/LocalNotifications.h"

#include "board/Board.h"
#include "board/collectables/EnergyCollector.h"
#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/items/ItemData.h"
#include "data/obstacles/ObstacleData.h"
#include "data/player/PlayerData.h"
#include "data/rules/FeatureRules.h"
#include "framework/time/TimerController.h"
#include "ui/screens/TopBar.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

template <class Obstacle>
const Obstacle* ObstacleOf(const std::shared_ptr<const ItemData>& item) {
    // Gives null both for a missing item and for an obstacle of another kind, so callers need a
    // single test.
    return item ? dynamic_cast<const Obstacle*>(item->Obstacle.get()) : nullptr;
}

} // namespace

std::optional<NotificationData> EnergyIsFullNotification::GetLastNotificationData() {
    const IGameSettings& settings = DataService::Current().GameSettings();
    const int missing = settings.EnergyRechargeMax() - PlayerData::Currencies().Energy.Value();
    if (missing <= 0)
        return std::nullopt;

    const Ref<EnergyCollector> collector = TopBar::GetEnergyCollector();
    const float countdown = collector ? collector->CooldownValue() : 0;
    // The running countdown covers the next unit, and a full recharge period covers each one after
    // it. With 3 missing, a rate of 120 and 45.8 seconds on the countdown, that is 45 + 120 * 2 =
    // 285; with no countdown it is 120 + 240 = 360.
    const int untilNext = countdown > 0 ? static_cast<int>(countdown) : settings.EnergyRechargeRate();
    return CreateNotificationData(untilNext + settings.EnergyRechargeRate() * (missing - 1));
}

std::optional<NotificationData> BoardIsFullLocalNotification::GetLastNotificationData() {
    if (_board->IsAvailable(1))
        return std::nullopt;
    return CreateNotificationData(LocalNotificationRules::GetBoardIsFullFireTime());
}

std::string ItemNotification::UniqueIdentifier() const {
    // The item's address sets apart two items with the same Identifier, so the sender does not
    // merge them. It identifies the item only within this run.
    return FormatComposite("{0}_{1}", Identifier(), std::hash<const ItemData*>()(_item.get()));
}

std::optional<NotificationData> ItemNotification::AtEndOf(const TimedObstacleData& obstacle) const {
    if (!obstacle.Duration || !obstacle.CreatedTime)
        return std::nullopt;
    const float remaining = *obstacle.Duration - TimerController::GetElapsedTotalSeconds(*obstacle.CreatedTime);
    // Fractions are cut off: a duration of 300 with 120.5 elapsed leaves 179 seconds. A remainder
    // below one second still counts as due, with a delay of 0.
    return remaining > 0 ? CreateNotificationData(static_cast<int>(remaining)) : std::nullopt;
}

std::optional<NotificationData> ProducerReadyNotification::GetLastNotificationData() {
    const auto* cooldown = ObstacleOf<CooldownObstacleData>(_item);
    // A null cooldown also covers a missing item, so this test must come before _item is read.
    if (!cooldown || _item->Locked != false || cooldown->Period != 0)
        return std::nullopt;
    auto data = AtEndOf(*cooldown);
    // When nothing is due, or the player has switched this kind off, the earlier value stays.
    if (data)
        _initialCooldownValue = *cooldown->Duration;
    return data;
}

// Needs an item, which GetLastNotificationData has checked by then. LocalizationId must stay
// overridden in this class, because the base version calls Identifier and the two would recurse
// without end.
std::string ProducerReadyNotification::Identifier() const {
    return LocalizationId() + '_' + _item->ID;
}

std::string ProducerReadyNotification::Message(int variant) const {
    return ItemNotification::Message(variant) + ' ' + Localization::GetItemsName(_item->ID) + '!';
}

std::optional<NotificationData> CrateReadyNotification::GetLastNotificationData() {
    const auto* lock = ObstacleOf<LockedObstacleData>(_item);
    return lock && lock->Completed == false ? AtEndOf(*lock) : std::nullopt;
}

std::string CrateReadyNotification::Identifier() const {
    return LocalizationId() + '_' + Localization::GetItemName(*_item);
}

} // namespace Korvel::Merge
