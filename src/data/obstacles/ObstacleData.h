#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/serialization/Record.h"
#include "framework/time/DateTime.h"

namespace Korvel::Merge {

class Consumer;

enum class ObstacleType { None, Disabled, Level, Cooldown, Locked, Bubble, Item };

/// The definition or the saved state of what holds an item back.
struct ObstacleData : Record {
    static const KindTable<ObstacleData>& Kinds();

    virtual ObstacleType Type() const = 0;
    const FieldTable& Fields() const override;
};

/// A cover that a merge next to it breaks.
struct DisabledItemObstacleData : ObstacleData {
    ObstacleType Type() const override { return ObstacleType::Disabled; }
    const FieldTable& Fields() const override;

    /// Which picture the cover has.
    int Order = 0;
};

/// A cover that breaks when the player reaches a level.
struct LevelItemObstacleData : ObstacleData {
    ObstacleType Type() const override { return ObstacleType::Level; }
    const FieldTable& Fields() const override;

    std::optional<int> Level;
    /// Which picture the cover has.
    int Order = 0;
};

/// What the obstacles that run a clock have in common.
struct TimedObstacleData : ObstacleData {
    std::optional<float> Duration;
    /// When the clock was started.
    std::optional<DateTime> CreatedTime;
    /// The price of skipping it.
    std::shared_ptr<Merge::Consumer> Consumer;
};

/// One window of a producer's cycle.
struct CooldownObstacleData : TimedObstacleData {
    ObstacleType Type() const override { return ObstacleType::Cooldown; }
    const FieldTable& Fields() const override;

    /// The step of the cycle, the products left in this window, and the windows left in this step.
    std::optional<int> Index;
    std::optional<int> Period;
    std::optional<int> Repeat;
};

/// A lock that opens some time after the player has started it.
struct LockedObstacleData : TimedObstacleData {
    ObstacleType Type() const override { return ObstacleType::Locked; }
    const FieldTable& Fields() const override;

    /// Whether the unlocking has started.
    std::optional<bool> State = false;
    std::optional<bool> Completed;
};

/// A bubble around a duplicate, which the player may pay to keep.
struct BubbleObstacleData : TimedObstacleData {
    ObstacleType Type() const override { return ObstacleType::Bubble; }
    const FieldTable& Fields() const override;
};

/// Keeps a producer shut until it is given the item that it wants.
struct ItemObstacleData : ObstacleData {
    ObstacleType Type() const override { return ObstacleType::Item; }
    const FieldTable& Fields() const override;

    std::string ID;
    int Order = 0;
    std::optional<bool> Completed;
};

} // namespace Korvel::Merge
