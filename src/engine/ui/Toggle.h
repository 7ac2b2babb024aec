#pragma once

#include "engine/ui/Button.h"

namespace Korvel::Engine {

/// A check box.
class Toggle : public Component {
public:
    struct Wiring {
        Ref<Engine::Button> Button;
        /// Active while the toggle is on.
        Ref<Node> Mark;
        bool IsOn = false;
    };

    Event<bool> ValueChanged;

    explicit Toggle(Wiring wiring) : _wiring(wiring) {}

    bool IsOn() const { return _wiring.IsOn; }
    void SetOn(bool isOn);

private:
    void OnCreated() override;

    Wiring _wiring;
};

} // namespace Korvel::Engine
