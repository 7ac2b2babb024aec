/*
 * Routes Escape to one button and clicks it only if a press at its centre would reach it.
 */
#include "ui/screens/BackKey.h"

#include "board/mode/GameMode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void BackKey::OnCreated() {
    Input::KeyPressed().Subscribe(this, &BackKey::Input_KeyPressed);
}

void BackKey::OnLateUpdate() {
    // Noted once a frame and read at the next key press, since that same press may already have
    // ended the typing when the handler runs.
    _wasTyping = Input::TypingArea().has_value();
}

void BackKey::Input_KeyPressed(Key key) {
    // Held, it still acts once: its repeats would close one popup after another and then leave the board.
    if (key != Key::Escape || Input::IsKeyRepeat() || _wasTyping || Input::IsPointerDown())
        return;
    if (const Ref<BasePopup> popup = PopupService::Topmost()) {
        if (const Ref<UIButton> close = popup->CloseButton())
            Press(close);
        // Returns even without a close button, so that the board is not left from under an open
        // popup.
        return;
    }
    const Ref<GameMode> mode = GameMode::Current();
    if (mode && mode->BackButton() && mode->Transition().Visible())
        Press(mode->BackButton());
}

void BackKey::Press(UIButton& button) {
    Node& node = button.GetNode();
    if (!node.IsActiveInHierarchy() || Input::FindHandler<IPressHandler>(Canvas::HitTest(node.Bounds().Center())) != &node)
        return;
    if (const Ref<Engine::Button> clickable = node.Get<Engine::Button>())
        clickable->Click();
}

} // namespace Korvel::Merge
