#pragma once

#include "framework/core/BaseComponent.h"
#include "framework/transitions/TransitionComponent.h"
#include "framework/transitions/Transitions.h"

namespace Korvel::Merge {

/// The curtain that hides a change of screen, reached through `Transitions::Fade()`.
class Fade : public BaseComponent {
public:
    explicit Fade(Ref<TransitionComponent> transition) : _transition(transition) {}

    Ref<TransitionComponent> Transition() const { return _transition; }

private:
    void OnCreated() override { Transitions::Register(Transitions::Screen::Fade, _transition); }

    Ref<TransitionComponent> _transition;
};

} // namespace Korvel::Merge
