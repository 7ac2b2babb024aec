#pragma once

#include "engine/animation/Tween.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// Makes the UIButton on its node give under the finger and spring back.
class UIButtonAnimationComponent : public BaseComponent {
public:
    /// Scaling only the face keeps the area that takes the tap still, and leaves the root to other animations.
    explicit UIButtonAnimationComponent(Ref<Node> face) : _face(face) {}

private:
    void OnCreated() override;
    void Button_Down();
    void Button_Up();

    Ref<Node> _face;
    Tween _upTween;
    Tween _downTween;
};

} // namespace Korvel::Merge
