/*
 * Animates an item's icon popping in and out, and its node travelling to a cell. Killing a tween
 * leaves its end state behind, so an interrupted item is not stuck half-sized or between cells.
 * One shared switch turns the motion off for all items, and sizes and positions are then set at
 * once.
 */
#include "board/items/ItemAnimation.h"

#include "board/items/Item.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

constexpr float PopDuration = 0.2f;
constexpr float MoveDuration = 0.3f;
constexpr float ProducedMoveDuration = 0.5f;
constexpr float SettleDuration = 0.3f;

Static<bool> isDisabled;

} // namespace

void ItemAnimation::Enabled() {
    *isDisabled = false;
}

void ItemAnimation::Disabled() {
    *isDisabled = true;
}

ItemAnimation::ItemAnimation(Item& item) : _item(item) {}

void ItemAnimation::Show(Action callback) {
    _showTween.Kill();
    _showTween = ScaleIcon(1, Ease::OutBack, std::move(callback));
}

void ItemAnimation::Hide(Action callback) {
    _hideTween.Kill();
    _hideTween = ScaleIcon(0, Ease::OutQuad, std::move(callback));
}

void ItemAnimation::Move(Vector2 position, bool isProduced, Action completed, Action killed) {
    StopMove();
    Node& node = _item->GetNode();
    _sequence = Tween::Sequence(node);
    if (*isDisabled) {
        node.SetLocalPosition(position);
    } else if (isProduced) {
        // The rise takes 0.5 - 0.3 = 0.2 seconds: the item grows to 1.4 by then, and bounces back
        // to 1 from 0.2 to 0.5, just as the flight ends.
        const float rise = ProducedMoveDuration - SettleDuration;
        _sequence.Append(Tween::MoveLocal(node, position, ProducedMoveDuration))
            .Join(Tween::Scale(node, 1.4f, rise))
            .Insert(rise, Tween::Scale(node, 1, SettleDuration).SetEase(Ease::OutBounce));
    } else {
        _sequence.Append(Tween::MoveLocal(node, position, MoveDuration));
    }

    // A tween that completes is killed too, by when those who heard of the arrival may have begun another move.
    _sequence.OnKill(this, std::move(killed)).OnComplete(this, [this, sequence = _sequence, completed] {
        sequence.OnKill(this, [] {});
        completed();
    });
}

void ItemAnimation::Destruct() {
    _showTween.Kill();
    _hideTween.Kill();
    StopMove();
}

Tween ItemAnimation::ScaleIcon(float scale, Ease ease, Action callback) {
    const Ref<Node> icon = _item->View().Icon().GetNode();
    if (*isDisabled) {
        icon->SetScale(scale);
        // Here the callback runs before ScaleIcon returns, and the empty tween leaves nothing to
        // wait for.
        CallIfSet(callback);
        return {};
    }
    // A kill sets the final scale but does not run the callback, which belongs to completion
    // alone.
    return Tween::Scale(icon, scale, PopDuration)
        .SetEase(ease)
        .OnComplete(this, [callback] { CallIfSet(callback); })
        .OnKill(this, [icon, scale] { icon->SetScale(scale); });
}

} // namespace Korvel::Merge
