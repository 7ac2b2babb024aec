#pragma once

#include <optional>

#include "board/obstacles/Obstacle.h"
#include "engine/core/Routine.h"

namespace Korvel::Merge {

class CronometerComponent;

/// An obstacle that ends when its time is up, or when the player pays. The time also passes while the game is closed.
class TimedObstacle : public Obstacle, public IPauseableObstacle {
public:
    float Duration() const { return _duration; }
    /// When the clock was started.
    const std::optional<DateTime>& CreatedTime() const { return _createdTime; }
    /// The price of not waiting.
    const std::shared_ptr<Consumer>& GetConsumer() const { return _consumer; }

protected:
    void Load(const ObstacleData& record) override;
    void Store(TimedObstacleData& record) const;

    /// Does nothing if the clock has been started before.
    void StartClock();
    /// By the game clock; 0 if the clock has not been started.
    float GetRemainingSeconds() const;

private:
    float _duration = 0;
    std::optional<DateTime> _createdTime;
    std::shared_ptr<Consumer> _consumer;
};

/// A timed obstacle that shows its countdown on the item, and whose price falls with the time left.
class CountdownObstacle : public TimedObstacle, public IStoredObstacle {
public:
    explicit CountdownObstacle(Ref<CronometerComponent> cronometer) : _cronometer(cronometer) {}

    CronometerComponent& Cronometer() const;
    void Pause(bool paused) override;

protected:
    void OnCreated() override;
    void OnDestructed() override;
    virtual void OnCountdown(float seconds) = 0;

    /// A countdown of no seconds runs for the whole duration.
    void StartCountdown(float seconds);
    void UpdatePrice(float seconds);
    /// Keeps the countdown drawn over the item, wherever that goes.
    void ShowCountdown();
    void HideCountdown();

private:
    void OnLateUpdate() override;

    Ref<CronometerComponent> _cronometer;
    /// The sorting order that the item had in the last frame.
    std::optional<int> _itemOrder;
};

} // namespace Korvel::Merge
