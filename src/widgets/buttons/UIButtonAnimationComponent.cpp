/*
 * Shrinks the face on Down and springs it back on Up. Both tweens drive the same scale, so each
 * handler kills the other's before it starts its own. The UIButton is expected to be on the node
 * already.
 */
#include "widgets/buttons/UIButtonAnimationComponent.h"

#include "engine/scene/Node.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void UIButtonAnimationComponent::OnCreated() {
    UIButton& button = GetNode().Get<UIButton>();
    button.Down.Subscribe(this, &UIButtonAnimationComponent::Button_Down);
    button.Up.Subscribe(this, &UIButtonAnimationComponent::Button_Up);
}

void UIButtonAnimationComponent::Button_Down() {
    _upTween.Kill();
    _downTween = Tween::Scale(_face, 0.95f, 0.08f);
}

void UIButtonAnimationComponent::Button_Up() {
    _downTween.Kill();
    // The spring starts from 1.1 however far the press had got, so even a very quick tap shows it.
    _face->SetScale(1.1f);
    _upTween = Tween::Scale(_face, 1, 0.3f).SetEase(Ease::InOutElastic);
}

} // namespace Korvel::Merge
