#include "scenes/theme/ButtonFace.h"

#include "engine/ui/Image.h"
#include "scenes/theme/Palette.h"

namespace Korvel::Merge::Theme {

namespace {

void SetOutline(Text& label, Color color) {
    TextStyle style = label.Style();
    style.OutlineColor = color;
    label.SetStyle(style);
}

} // namespace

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
    for (const auto& [label, outline] : std::exchange(_outlines, {})) {
        if (label)
            SetOutline(*label, outline);
    }
    if (isInteractable)
        return;
    // Hidden captions too, which may show while the button is still off. One with no outline is dark on a light face,
    // which reads well on grey.
    for (const Ref<Text>& label : GetNode().GetAllInChildren<Text>(Inactive::Include)) {
        if (label->Style().Outline > 0) {
            _outlines.emplace_back(label, label->Style().OutlineColor);
            SetOutline(*label, Stone);
        }
    }
}

} // namespace Korvel::Merge::Theme
