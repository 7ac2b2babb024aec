/*
 * Writes each tweened value to the node; positions and rotations heed IsLocal.
 */
#include "widgets/tweeners/Tweeners.h"

#include "engine/scene/Node.h"

namespace Korvel::Tweener {

void PositionTweener::Apply(Vector2 position) {
    IsLocal() ? GetNode().SetLocalPosition(position) : GetNode().SetPosition(position);
}

void RotationTweener::Apply(float degrees) {
    if (!IsLocal()) {
        // Taking off the rotation of each ancestor leaves the node's own: 90 degrees under parents
        // at 30 and 20 is set as 40.
        for (Ref<Node> above = GetNode().Parent(); above; above = above->Parent())
            degrees -= above->Rotation();
    }
    GetNode().SetRotation(degrees);
}

void ScaleTweener::Apply(Vector2 scale) {
    GetNode().SetScale(scale);
}

void AnchoredPositionTweener::Apply(Vector2 position) {
    GetNode().SetAnchoredPosition(position);
}

void FadeTweener::Apply(float alpha) {
    GetNode().SetAlpha(alpha);
}

} // namespace Korvel::Tweener
