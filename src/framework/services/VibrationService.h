/*
 * Declares the vibration presets with their on/off switch, a dummy that logs them, and the
 * functions that find the service in use. Callers play a preset on the result of Current, while
 * the switch also has shortcuts of its own.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Korvel {

/// The device's preset haptic patterns.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;
};

/// Logs the patterns.
class DummyVibrationService final : public IVibrationService, public Object {
public:
    bool IsEnabled() const override { return _isEnabled; }
    // Only remembers the flag for IsEnabled; the presets below are logged whether it is on or off.
    void SetEnabled(bool enabled) override { _isEnabled = enabled; }

    void Selection() override { LogPreset("Selection"); }
    void Success() override { LogPreset("Success"); }
    void Warning() override { LogPreset("Warning"); }
    void Failure() override { LogPreset("Failure"); }
    void LightImpact() override { LogPreset("LightImpact"); }
    void MediumImpact() override { LogPreset("MediumImpact"); }
    void HeavyImpact() override { LogPreset("HeavyImpact"); }
    void RigidImpact() override { LogPreset("RigidImpact"); }
    void SoftImpact() override { LogPreset("SoftImpact"); }

private:
    static void LogPreset(const std::string& name);

    // Starts off. The value stays with the dummy: installing a service does not carry it over, so
    // a setting made before Initialize has to be made again.
    bool _isEnabled = false;
};

/// The locator of the vibration: `VibrationService::Current().Selection()`.
namespace VibrationService {

/// Null is ignored.
void Initialize(Ref<IVibrationService> service);
IVibrationService& Current();

bool IsEnabled();
void SetEnabled(bool enabled);

} // namespace VibrationService

} // namespace Korvel
