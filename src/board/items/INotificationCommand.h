#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/services/NotificationService.h"

namespace Korvel::Merge {

class Item;
struct Product;

/// An item's answer to a tap. It runs before the tap selects the item.
class INotificationCommand {
public:
    virtual ~INotificationCommand() = default;
    virtual void Execute(Item& item) = 0;
};

/// Says so if the item is locked.
class DefaultNotificationCommand : public INotificationCommand {
public:
    void Execute(Item& item) override;
};

class DisabledItemObstacleNotificationCommand : public INotificationCommand {
public:
    void Execute(Item& item) override;
};

/// Names the player level at which the cover breaks.
class LevelItemObstacleNotificationCommand : public INotificationCommand {
public:
    explicit LevelItemObstacleNotificationCommand(int level) : _level(level) {}
    void Execute(Item& item) override;

private:
    int _level;
};

/// Says that the producer is recharging.
class CooldownObstacleNotificationCommand : public INotificationCommand {
public:
    void Execute(Item& item) override;
};

/// Names the item that the producer wants.
class ItemObstacleNotificationCommand : public INotificationCommand {
public:
    explicit ItemObstacleNotificationCommand(const Product& wanted);
    void Execute(Item& item) override;

private:
    std::string _name;
};

/// Coloured texts that float up from a point of the canvas, with a knock of the vibration.
namespace MergeNotificationService {

void ShowRedNotification(Vector2 position, const std::string& message);
void ShowWhiteNotification(Vector2 position, const std::string& message);
void ShowOrangeNotification(Vector2 position, const std::string& message);
void ShowdPurpleNotification(Vector2 position, const std::string& message);
/// A red warning about a control, kept clear of it.
void ShowRedNotification(const Node& control, const std::string& message, Side side = Side::Above);

} // namespace MergeNotificationService

} // namespace Korvel::Merge
