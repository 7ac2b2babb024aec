#pragma once

#include <string>

#include "framework/time/DateTime.h"

namespace Korvel::Merge {

/// The switches and energy parameters that hold for a whole run.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual bool Tutorial() const = 0;
    /// The player's group in an A/B test.
    virtual std::string Variant() const = 0;
    virtual bool Dialogue() const = 0;
    /// The idle seconds before the board shows a hint.
    virtual float HintDelay() const = 0;
    /// The seconds that one point of energy takes, and the level at which recharging stops.
    virtual int EnergyRechargeRate() const = 0;
    virtual int EnergyRechargeMax() const = 0;
    /// Where the recharge stood when the run began.
    virtual float RemainingSeconds() const = 0;
    /// When the run began.
    virtual DateTime Time() const = 0;
    virtual bool IsFacebookPurchaseEvent() const = 0;
    /// The theme, whose catalogues have its name in front of theirs. Empty for none.
    virtual std::string View() const = 0;
};

} // namespace Korvel::Merge
