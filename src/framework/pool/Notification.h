#pragma once

#include <memory>
#include <string>

#include "engine/animation/Tween.h"
#include "framework/pool/PooledComponent.h"
#include "framework/time/Cooldown.h"

namespace Korvel {

namespace Engine {
class Text;
}

/// A short text that pops up, drifts upwards and goes back to its pool.
class Notification : public PooledComponent {
public:
    struct Wiring {
        Ref<Text> Label;
        /// The seconds for which it shows.
        float Interval = 2;
    };
    /// How far it drifts upwards while it shows.
    static constexpr float Rise = 0.4f * WorldUnit;

    explicit Notification(Wiring wiring) : _text(wiring.Label), _interval(wiring.Interval) {}

    const std::string& Message() const;
    void SetMessage(std::string message);

    void Play();
    void Destruct() override;

private:
    void OnDestroy() override;

    Ref<Text> _text;
    float _interval;
    std::unique_ptr<Cooldown> _cooldown;
    Tween _sequence;
};

} // namespace Korvel
