#pragma once

#include <string>

#include "framework/core/BaseComponent.h"
#include "framework/time/Cooldown.h"

namespace Korvel {

namespace Engine {
class Text;
}

/// Keeps a text showing the time left of a cooldown, and empty while there is none.
class CooldownComponent : public BaseComponent {
public:
    struct Wiring {
        Ref<Text> Label;
        /// For TimeSpan::ToString.
        std::string Format = R"(hh\:mm\:ss)";
    };
    explicit CooldownComponent(Wiring wiring) : _text(wiring.Label), _format(std::move(wiring.Format)) {}

    Ref<ICooldown> Cooldown() const { return _cooldown; }
    void SetCooldown(Ref<ICooldown> cooldown) { _cooldown = cooldown; }

private:
    void OnUpdate() override;

    Ref<Text> _text;
    std::string _format;
    Ref<ICooldown> _cooldown;
};

} // namespace Korvel
