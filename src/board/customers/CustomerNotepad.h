#pragma once

#include "framework/core/BaseUIComponent.h"
#include "framework/transitions/ITransition.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

/// The button beside the customers that leads to a quest which the player can now pay for.
class CustomerNotepad : public BaseUIComponent {
public:
    Event<> Click;

    CustomerNotepad(Ref<ITransition> transition, Ref<UIButton> button) : _transition(transition), _button(button) {}

    ITransition& Transition() const { return _transition; }
    bool Visible() const { return _transition->Visible(); }
    UIButton& Button() const { return _button; }

private:
    void OnCreated() override {
        _button->Click.Subscribe(this, [this] { Click.Raise(); });
    }

    Ref<ITransition> _transition;
    Ref<UIButton> _button;
};

} // namespace Korvel::Merge
