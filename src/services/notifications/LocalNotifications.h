#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "services/notifications/BaseLocalNotification.h"

namespace Korvel::Merge {

class Board;
struct ItemData;
struct TimedObstacleData;

/// Due when the energy will have recharged.
class EnergyIsFullNotification : public BaseLocalNotification {
public:
    EnergyIsFullNotification() : BaseLocalNotification({"energy_full", "Energy Is Full", "Energy Is Full"}) {}

    NotificationType Type() const override { return NotificationType::EnergyIsFullNotification; }
    std::optional<NotificationData> GetLastNotificationData() override;
};

/// Due a while after the player has left a board with no free cell.
class BoardIsFullLocalNotification : public BaseLocalNotification {
public:
    explicit BoardIsFullLocalNotification(Ref<Board> board)
        : BaseLocalNotification({"board_is_full", "Board is full", "Board is full"}), _board(board) {}

    NotificationType Type() const override { return NotificationType::BoardIsFullNotification; }
    std::optional<NotificationData> GetLastNotificationData() override;

private:
    std::string LargeIcon() const override { return "board_is_full_large"; }

    Ref<Board> _board;
};

/// A reminder of one item on the board. Without an item it only names its channel, and is never due.
class ItemNotification : public BaseLocalNotification {
protected:
    ItemNotification(NotificationChannel channel, std::shared_ptr<const ItemData> item)
        : BaseLocalNotification(std::move(channel)), _item(std::move(item)) {}

    std::string UniqueIdentifier() const override;
    /// For when the obstacle's clock runs out, if it is running.
    std::optional<NotificationData> AtEndOf(const TimedObstacleData& obstacle) const;

    std::shared_ptr<const ItemData> _item;
};

/// Due when a producer that has run dry has rested.
class ProducerReadyNotification : public ItemNotification {
public:
    explicit ProducerReadyNotification(std::shared_ptr<const ItemData> item = nullptr)
        : ItemNotification({"producer_cooldown_ended", "Producer Ready!", "Producer Ready"}, std::move(item)) {}

    NotificationType Type() const override { return NotificationType::ProducerReadyNotification; }
    std::optional<NotificationData> GetLastNotificationData() override;
    /// The whole length of the rest, once it has been found due.
    float InitialCooldownValue() const { return _initialCooldownValue; }

private:
    std::string Identifier() const override;
    std::string LocalizationId() const override { return "producer_cooldown_ended"; }
    std::string Message(int variant) const override;

    float _initialCooldownValue = 0;
};

/// Due when a crate has unlocked.
class CrateReadyNotification : public ItemNotification {
public:
    explicit CrateReadyNotification(std::shared_ptr<const ItemData> item = nullptr)
        : ItemNotification({"reward_item_ready", "Reward item ready", "Reward item ready"}, std::move(item)) {}

    NotificationType Type() const override { return NotificationType::CrateReadyNotification; }
    std::optional<NotificationData> GetLastNotificationData() override;

private:
    std::string Identifier() const override;
    std::string LocalizationId() const override { return "reward_item_ready_to_produce"; }
};

} // namespace Korvel::Merge
