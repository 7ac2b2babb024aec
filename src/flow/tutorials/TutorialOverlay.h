#pragma once

#include <string>

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

class LocalizedText;
class UIButton;

/// The card on which a tutorial explains itself.
class TutorialInfo : public BaseUIComponent {
public:
    explicit TutorialInfo(Ref<LocalizedText> text) : _text(std::move(text)) {}

    void SetText(std::string key);
    /// As near to the point as it can be without leaving the screen.
    void MoveTo(Vector2 position);

private:
    Ref<LocalizedText> _text;
};

/// Darkens the screen but for a mask. It stops the pointer everywhere, also inside the mask: the player can touch only
/// what a tutorial has raised above it.
class TutorialOverlay : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Node> Mask;
        Ref<TutorialInfo> Info;
        /// Optional.
        Ref<UIButton> CloseButton;
    };

    Event<TutorialOverlay&> CloseClick;

    explicit TutorialOverlay(Wiring wiring) : _wiring(std::move(wiring)) {}

    Node& Mask() const { return _wiring.Mask; }
    TutorialInfo& Info() const { return _wiring.Info; }
    /// Keeps the mask on a node that may slide or scroll.
    void MaskOn(Node& target);
    void SetEnabledCloseButton(bool enabled);

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestructed() override;

    Wiring _wiring;
    Ref<Node> _masked;
};

} // namespace Korvel::Merge
