/*
 * Recharges energy over time and shows the countdown. Each update measures the time since the last
 * one, turns it into whole periods that have run out, and grants that much energy up to the
 * maximum.
 */
#include "board/collectables/EnergyCollector.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/CounterRewards.h"
#include "engine/ui/Text.h"
#include "framework/time/TimerController.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void EnergyCollector::OnStart() {
    Collector::OnStart();
    const IGameSettings& settings = DataService::Current().GameSettings();
    _now = TimerController::Now();
    // In spite of their name, the settings hold the seconds that have run.
    _remainingSeconds = static_cast<float>(settings.EnergyRechargeRate()) - settings.RemainingSeconds();
    TimerController::Register(this);
    _button->Click.Subscribe(this, [this] { Click.Raise(); });
}

void EnergyCollector::OnUpdated() {
    const IGameSettings& settings = DataService::Current().GameSettings();
    const int rate = settings.EnergyRechargeRate();
    // Moved on in all cases, so time spent at full energy is not charged to a later countdown.
    const DateTime last = std::exchange(_now, TimerController::Now());

    if (Amount() >= settings.EnergyRechargeMax()) {
        _timerText->SetText(Localization::GetEnergyFull());
        // Spending from full energy therefore starts a whole period.
        _remainingSeconds = static_cast<float>(rate);
    } else if (rate <= 0) {
        _timerText->SetText({});
    } else {
        // Comes before the text, as it changes the seconds left. The branch above keeps a rate of
        // zero out of its division.
        Grant(CountDown(static_cast<float>((_now - last).TotalSeconds()), rate), settings.EnergyRechargeMax());
        _timerText->SetText(TimerController::GetRemainingTime(CooldownValue()));
    }
}

// Returns the periods that ran out. At a rate of 120 with 10 seconds left, 260 elapsed seconds
// leave 250 overdue: three periods are due and 110 seconds remain.
int EnergyCollector::CountDown(float elapsed, int rate) {
    _remainingSeconds -= elapsed;
    if (_remainingSeconds > 0)
        return 0;
    // Less than a second is only the coarseness of the tick: the next period starts in full.
    const float overdue = _remainingSeconds > -1 ? 0 : -_remainingSeconds;
    const auto period = static_cast<float>(rate);
    _remainingSeconds = period - std::fmod(overdue, period);
    return 1 + static_cast<int>(overdue) / rate;
}

void EnergyCollector::Grant(int due, int max) {
    const int energy = PlayerData::Currencies().Energy.Value();
    // Cuts the grant to the room left: 98 energy with 3 due and a maximum of 100 gives 2. Energy
    // already above the maximum gives a negative amount, which is dropped below and not taken
    // away.
    EnergyReward reward(std::min(std::max(energy + due, 0), max) - energy);
    if (due == 0 || reward.Amount <= 0)
        return;
    reward.Execute(true);
    AnalyticsTracker::Current().OnEnergyCooldownElapsed(reward);
}

} // namespace Korvel::Merge
