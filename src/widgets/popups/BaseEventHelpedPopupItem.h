#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class ShowHide;
}

namespace Korvel::Merge {

class UIButton;

/// A panel of explanations over a popup. The popup that made it destroys it when it raises Closed.
class BaseEventHelpedPopupItem : public BaseComponent {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<ShowHide> Group;
    };

    Event<BaseEventHelpedPopupItem&> Closed;

    explicit BaseEventHelpedPopupItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Show();
    /// At once.
    void Hide();
    virtual void OnClosed() { Closed.Raise(*this); }
    Ref<UIButton> CloseButton() const { return _wiring.CloseButton; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Wiring _wiring;
};

} // namespace Korvel::Merge
