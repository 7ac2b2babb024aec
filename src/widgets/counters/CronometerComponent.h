#pragma once

#include <memory>
#include <optional>

#include "data/catalogues/CooldownColors.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/time/Cooldown.h"

namespace Korvel::Engine {
class Image;
class Slider;
} // namespace Korvel::Engine

namespace Korvel::Merge {

/// A countdown, shown as a bar whose colour tells how long is left.
class CronometerComponent : public BaseUIComponent {
public:
    struct Wiring {
        /// Takes the colour.
        Ref<Image> Progress;
        Ref<Engine::Slider> Slider;
    };

    /// With the seconds left.
    Event<CronometerComponent&, float> Updated;
    Event<CronometerComponent&> Elapsed;
    /// With the new flag, and the seconds for which the old one held.
    Event<CronometerComponent&, bool, float> Paused;

    explicit CronometerComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Counts `value` seconds down, on a bar that is `duration` long.
    void Begin(float duration, float value);
    void AddSeconds(float seconds);
    void Pause(bool paused);
    void Stop();

    bool IsRunning() const { return _cooldown && _cooldown->IsRunning(); }
    bool IsPaused() const { return _cooldown && _cooldown->IsPaused(); }
    float Value() const { return _cooldown ? _cooldown->Value() : 0; }

private:
    void OnDestroy() override;
    void ShowRemaining(float seconds);
    void Cooldown_Updated(float seconds);
    void Cooldown_Elapsed();

    Wiring _wiring;
    std::shared_ptr<Cooldown> _cooldown;
    std::optional<CooldownColorData> _colorData;
};

} // namespace Korvel::Merge
