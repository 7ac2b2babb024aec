#pragma once

#include <cmath>

#include "board/collectables/Collector.h"
#include "framework/time/DateTime.h"
#include "framework/time/IUpdateable.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// The energy counter, which also recharges the energy and counts down to the next point.
class EnergyCollector : public Collector, public IUpdateable {
public:
    Event<> Click;

    EnergyCollector(Wiring wiring, Ref<UIButton> button, Ref<Text> timerText)
        : Collector(wiring), _button(button), _timerText(timerText) {}

    /// The seconds until the next point.
    float CooldownValue() const { return std::abs(_remainingSeconds); }

    void OnUpdated() override;
    void OnFocused(bool, float) override {}

private:
    void OnStart() override;
    /// Returns how many points have come due.
    int CountDown(float elapsed, int rate);
    static void Grant(int due, int max);

    Ref<UIButton> _button;
    Ref<Text> _timerText;
    DateTime _now;
    float _remainingSeconds = 0;
};

} // namespace Korvel::Merge
