#pragma once

#include "engine/render/WindowEvent.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class UIButton;

/// Escape, the desktop's back button. It closes the topmost popup exactly as the popup's close button would, and does
/// nothing while that popup has none; with no popup open it leaves the board for home. A button that a tap could not
/// reach, because something lies over it or the input is locked, does not answer the key either.
class BackKey : public BaseComponent {
private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void Input_KeyPressed(Key key);
    static void Press(UIButton& button);

    /// Escape first ends the typing, as a phone's back button first hides the keyboard.
    bool _wasTyping = false;
};

} // namespace Korvel::Merge
