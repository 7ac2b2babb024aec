/*
 * Supplies settings whose clock values come from the device. The field table covers the tunable
 * ones, while Initialize works out the time and the recharge remainder. It reads the recharge
 * rate, so the fields must be filled before it runs.
 */
#include "data/settings/LocalGameSettings.h"

#include <cmath>

#include "data/settings/LastRun.h"
#include "engine/core/Time.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& LocalGameSettings::Fields() const {
    static const FieldTable table{
        {"Tutorial", &LocalGameSettings::_isTutorial},
        {"Dialogue", &LocalGameSettings::_isDialogue},
        {"HintDelay", &LocalGameSettings::_hintDelay},
        {"EnergyRechargeRate", &LocalGameSettings::_energyRechargeRate},
        {"EnergyRechargeMax", &LocalGameSettings::_energyRechargeMax},
        {"IsFacebookPurchaseEvent", &LocalGameSettings::_isFacebookPurchaseEvent},
    };
    return table;
}

void LocalGameSettings::Initialize() {
    _time = DateTime::FromUnixMilliseconds(Engine::Time::UtcMilliseconds());
    // Without a last run, the time is compared with itself, which gives 0.
    _remainingTime = GetRemainingSeconds(_time, LastRun().value_or(_time));
}

float LocalGameSettings::GetRemainingSeconds(DateTime time, DateTime lastTime) const {
    const auto seconds = static_cast<float>((time - lastTime).TotalSeconds());
    // With a rate of 60, 130 seconds away leave 10. A clock set back gives 0, and so does a rate
    // of 0, for which fmod would return NaN.
    return seconds > 0 && _energyRechargeRate > 0 ? std::fmod(seconds, static_cast<float>(_energyRechargeRate)) : 0;
}

} // namespace Korvel::Merge
