#pragma once

#include <string>

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Button;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

/// The game's button: it sounds, vibrates and raises Click. It works the engine Button on its node, adding one if there
/// is none. `SetEnabled(false)` makes it ignore the pointer without looking disabled.
class UIButton : public BaseUIComponent {
public:
    Event<UIButton&> Click;
    Event<UIButton&> Down;
    Event<UIButton&> Up;

    bool Interactable() const;
    virtual void SetInteractable(bool interactable);

    /// The caption that was last set. It shows in the first label at or below the node.
    const std::string& GetText() const { return _buttonText; }
    void SetText(std::string text);

protected:
    /// An override of any of these also calls it.
    void OnCreated() override;
    virtual void OnButtonClick();
    virtual void OnButtonDown() { Down.Raise(*this); }
    virtual void OnButtonUp() { Up.Raise(*this); }

private:
    void Button_Clicked();
    void Button_PressedChanged(bool isPressed);

    Ref<Engine::Button> _button;
    Ref<Engine::Text> _label;
    std::string _buttonText;
    bool _isDown = false;
};

} // namespace Korvel::Merge
