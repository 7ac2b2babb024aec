/*
 * Holds the settings as plain values behind the read-only IGameSettings interface. The values come
 * in through the field table, and the getters hand them out unchanged.
 */
#pragma once

#include "data/settings/IGameSettings.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The settings that the backend's title data gives.
class GameSettingsData : public Record, public IGameSettings {
public:
    bool Tutorial() const override { return _tutorial; }
    std::string Variant() const override { return _variant; }
    bool Dialogue() const override { return _dialogue; }
    float HintDelay() const override { return _hintDelay; }
    int EnergyRechargeRate() const override { return _energyRechargeRate; }
    int EnergyRechargeMax() const override { return _energyRechargeMax; }
    float RemainingSeconds() const override { return _remainingSeconds; }
    DateTime Time() const override { return _time; }
    bool IsFacebookPurchaseEvent() const override { return _isFacebookPurchaseEvent; }
    std::string View() const override { return _view; }

    // Time and RemainingSeconds are the two values that can also be set directly, so they can be
    // replaced after the other settings are in.
    void SetRemainingSeconds(float seconds) { _remainingSeconds = seconds; }
    void SetTime(DateTime time) { _time = time; }

    const FieldTable& Fields() const override;

private:
    bool _tutorial = false;
    std::string _variant;
    bool _dialogue = false;
    float _hintDelay = 0;
    // A rate of 0 stands until a value is given, so code that divides by it has to check first.
    int _energyRechargeRate = 0;
    int _energyRechargeMax = 0;
    float _remainingSeconds = 0;
    DateTime _time;
    bool _isFacebookPurchaseEvent = false;
    std::string _view;
};

} // namespace Korvel::Merge
