#pragma once

#include "data/settings/IGameSettings.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The settings of a run without the backend, from the catalogue of this name.
class LocalGameSettings : public Record, public IGameSettings {
public:
    /// Fixes the start of the run, and how far the recharge has come since the last one.
    void Initialize();
    /// The seconds that have run of the current recharge period.
    float GetRemainingSeconds(DateTime time, DateTime lastTime) const;

    bool Tutorial() const override { return _isTutorial; }
    std::string Variant() const override { return {}; }
    bool Dialogue() const override { return _isDialogue; }
    float HintDelay() const override { return _hintDelay; }
    int EnergyRechargeRate() const override { return _energyRechargeRate; }
    int EnergyRechargeMax() const override { return _energyRechargeMax; }
    float RemainingSeconds() const override { return _remainingTime; }
    DateTime Time() const override { return _time; }
    bool IsFacebookPurchaseEvent() const override { return _isFacebookPurchaseEvent; }
    std::string View() const override { return {}; }

    const FieldTable& Fields() const override;

private:
    bool _isTutorial = false;
    bool _isDialogue = true;
    float _hintDelay = 2;
    int _energyRechargeRate = 120;
    int _energyRechargeMax = 100;
    bool _isFacebookPurchaseEvent = false;
    DateTime _time;
    float _remainingTime = 0;
};

} // namespace Korvel::Merge
