/*
 * Ties each named vibration to one HapticPattern and sends them all through Play, where the
 * enabled check sits, so no preset gets round the switch.
 */
#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"
#include "framework/services/VibrationService.h"

namespace Korvel {

/// Plays the device's haptic patterns while it is enabled. Its node survives scene loads.
class VibrationManager : public Component, public IVibrationService {
public:
    // The interface's switch is the component's own enabled flag, so turning vibration off
    // disables the component. The qualified name is needed: without it the method would call
    // itself.
    bool IsEnabled() const override { return Component::IsEnabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }

    void Selection() override { Play(HapticPattern::Selection); }
    void Success() override { Play(HapticPattern::Success); }
    void Warning() override { Play(HapticPattern::Warning); }
    void Failure() override { Play(HapticPattern::Failure); }
    void LightImpact() override { Play(HapticPattern::LightImpact); }
    void MediumImpact() override { Play(HapticPattern::MediumImpact); }
    void HeavyImpact() override { Play(HapticPattern::HeavyImpact); }
    void RigidImpact() override { Play(HapticPattern::RigidImpact); }
    void SoftImpact() override { Play(HapticPattern::SoftImpact); }

private:
    void OnCreated() override;
    void Play(HapticPattern pattern);
};

} // namespace Korvel
