#pragma once

#include "board/obstacles/TimedObstacle.h"

namespace Korvel::Merge {

/// One window of a producer's cycle. Its clock runs unseen from the first product; it holds the producer only once the
/// window's products are used up.
class CooldownObstacle : public CountdownObstacle {
public:
    using CountdownObstacle::CountdownObstacle;

    ObstacleType Type() const override { return ObstacleType::Cooldown; }
    std::shared_ptr<ObstacleData> GetData() const override;

    /// The products left in this window.
    int Period() const { return _period; }
    void SetPeriod(int period);
    /// The step of the cycle.
    int Index() const { return _index; }
    void SetIndex(int index);
    /// The windows left in that step.
    int Repeat() const { return _repeat; }

    /// Runs the clock, and holds the producer if it has no products left.
    void Begin();
    void Remove() override;

private:
    void Load(const ObstacleData& record) override;
    void OnInitialize() override;
    void OnStart() override;
    void OnCountdown(float seconds) override;
    void Hold();
    void Cronometer_Paused(CronometerComponent& cronometer, bool paused, float seconds);

    int _period = 0;
    int _index = -1;
    int _repeat = 0;
};

} // namespace Korvel::Merge
