#pragma once

#include "board/obstacles/TimedObstacle.h"

namespace Korvel::Merge {

/// Keeps a producer shut until the player has started the unlocking and its time is up. It stays attached afterwards.
class LockedObstacle : public CountdownObstacle {
public:
    /// The padlock shows until the lock is open.
    LockedObstacle(Ref<CronometerComponent> cronometer, Ref<Node> padlock)
        : CountdownObstacle(cronometer), _padlock(padlock) {}

    /// Only one lock may be opening at a time, on the board or in the inventory.
    static bool IsAnyUnlocking();

    ObstacleType Type() const override { return ObstacleType::Locked; }
    std::shared_ptr<ObstacleData> GetData() const override;

    /// Whether the unlocking has started.
    bool State() const { return _state; }
    bool Completed() const { return _completed; }
    /// The whole duration until the unlocking has started.
    float SecondsLeft() const;

    /// Starts the unlocking; with no seconds, for the whole duration.
    void Begin(float seconds = 0);
    void Remove() override;

private:
    void Load(const ObstacleData& record) override;
    void OnInitialize() override;
    void OnStart() override;
    void OnDestructed() override;
    void OnCountdown(float seconds) override;
    /// A lock that was opened before has nothing left to free.
    void OnItemDestructed() override;
    void RefreshInfo();
    void Item_Up(Item& item);

    Ref<Node> _padlock;
    bool _state = false;
    bool _completed = false;
};

} // namespace Korvel::Merge
