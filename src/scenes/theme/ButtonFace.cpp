#include "scenes/theme/ButtonFace.h"

#include "engine/ui/Image.h"

namespace Korvel::Merge::Theme {

void ButtonFace::OnCreated() {
    _button->PressedChanged.Subscribe(this, &ButtonFace::Button_PressedChanged);
    _button->InteractableChanged.Subscribe(this, &ButtonFace::Button_InteractableChanged);
}

void ButtonFace::Button_PressedChanged(bool isPressed) {
    _squash.Kill();
    _squash = isPressed ? Tween::Scale(GetNode(), {0.95f, 0.9f}, 0.07f)
                        : Tween::Scale(GetNode(), 1, 0.25f).SetEase(Ease::OutBack);
    _squash.SetUnscaled();
}

void ButtonFace::Button_InteractableChanged(bool isInteractable) {
    if (const Ref<Image> background = GetNode().Get<Image>())
        background->SetGrey(isInteractable ? 0 : 1);
}

} // namespace Korvel::Merge::Theme
