/*
 * Plays the hand's gestures as tweens. Each Create method records the gesture, resets the hand and
 * kills the earlier sequence before it starts its own. Once Follow has set a target, OnLateUpdate
 * keeps setting the position, so it suits a tap and not a drag.
 */
#include "flow/tutorials/TutorialPointer.h"

namespace Korvel::Merge {

void TutorialPointer::CreateTapSequence(Vector2 position) {
    Node& hand = GetNode();
    _gesture = {position};
    hand.SetPosition(position);
    hand.SetScale(1);
    _sequence.Kill();
    _sequence = Tween::Sequence(*this)
                    .Append(Tween::Scale(hand, 0.7f, 0.2f).SetEase(Ease::OutExpo))
                    .Append(Tween::Scale(hand, 1, 0.2f))
                    .AppendInterval(1)
                    .SetLoops(Tween::Endless);
}

void TutorialPointer::CreateMoveSequence(Vector2 start, Vector2 stop) {
    Node& hand = GetNode();
    _gesture = {start, stop};
    hand.SetPosition(start);
    hand.SetScale(0);
    _sequence.Kill();
    // A round takes 0.1 + 0.2 + 0.5 + 0.2 + 0.1 + 2 = 3.1 seconds and leaves the hand at stop with
    // scale 0, so the next one starts through this method, which puts it back.
    _sequence = Tween::Sequence(*this)
                    .Append(Tween::Scale(hand, 1, 0.1f).SetEase(Ease::OutBack))
                    .Append(Tween::Scale(hand, 0.8f, 0.2f))
                    .Append(Tween::Move(hand, stop, 0.5f))
                    .Append(Tween::Scale(hand, 1, 0.2f))
                    .Append(Tween::Scale(hand, 0, 0.1f).SetEase(Ease::InBack))
                    .AppendInterval(2)
                    .OnComplete(this, [this, start, stop] { CreateMoveSequence(start, stop); });
}

void TutorialPointer::Follow(Node& target, Vector2 offset) {
    _target = target;
    _offset = offset;
    OnLateUpdate();
}

void TutorialPointer::Turn() {
    // A part at (30, 10) turned by 15 goes to (-30, 10) and -15; a second call restores it.
    for (const Ref<Node>& part : GetNode().Children()) {
        const Vector2 position = part->LocalPosition();
        part->SetLocalPosition({-position.X, position.Y});
        part->SetScale({-part->Scale().X, part->Scale().Y});
        part->SetRotation(-part->Rotation());
    }
}

void TutorialPointer::OnLateUpdate() {
    if (!_target)
        return;
    // The gesture keeps the target's true centre; only the drawn hand is shifted by the offset.
    _gesture.Start = _target->Bounds().Center();
    GetNode().SetPosition(_gesture.Start + _offset);
}

void TutorialPointer::OnDestructed() {
    _sequence.Kill();
    GetNode().SetActive(false);
    BaseComponent::OnDestructed();
}

} // namespace Korvel::Merge
