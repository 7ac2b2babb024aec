#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class UIButton;

/// Turns the UIButton on its node into an on/off switch.
class SwitchButton : public BaseUIComponent {
public:
    struct Wiring {
        /// Shows one of the two sprites.
        Ref<Image> Toggle;
        Sprite ActiveSprite;
        Sprite InactiveSprite;
        /// Shown while on, or with IsReverse while off.
        Ref<Image> Tick;
        bool IsReverse = false;
        /// Otherwise a click can only switch it on.
        bool IsToggle = true;
        bool IsOn = false;
    };

    /// Raised by clicks, and never by SetOn.
    Event<SwitchButton&, bool> Changed;
    /// The look follows a new state, whoever set it.
    Event<bool> Restyled;

    explicit SwitchButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool IsOn() const { return _wiring.IsOn; }
    void SetOn(bool isOn);
    bool Interactable() const;
    void SetInteractable(bool interactable);

protected:
    void OnCreated() override;
    virtual void OnChanged(bool isOn);

private:
    void Button_Click();

    Wiring _wiring;
    Ref<UIButton> _button;
};

/// Captions the SwitchButton on its node with the "/On" or "/Off" entry of a text.
class SwitchButtonTextExtension : public BaseUIComponent {
public:
    SwitchButtonTextExtension(Ref<Text> text, std::string localizedTextId)
        : _text(text), _localizedTextId(std::move(localizedTextId)) {}

private:
    void OnCreated() override;
    void UpdateCaption(bool isOn);

    Ref<Text> _text;
    std::string _localizedTextId;
};

} // namespace Korvel::Merge
