/*
 * Flies an icon in two legs, the second started by the completion of the first. Subclasses supply
 * the tweens, while the base class chains them and keeps the running one in a single field, so
 * that one kill stops the flight in either leg.
 */
#include "board/collectables/Collectables.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

Vector2 InsideUnitCircle() {
    const float angle = Random::Cosmetic().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The root spreads points evenly over the disc: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the area.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Random::Cosmetic().Value());
}

} // namespace

void FlyingCollectable::SetPosition(Vector2 position) {
    GetNode().SetPosition(position);
}

void FlyingCollectable::SetIcon(Sprite sprite) {
    _icon->SetSprite(std::move(sprite));
}

void FlyingCollectable::Initialize(Vector2 start, Vector2 end, Callback completed, Callback initialized) {
    _end = end;
    GetNode().SetSize(App::ReferenceSize());
    _tweener = Open(start).OnComplete(this, [this, completed, initialized] {
        if (initialized)
            initialized(*this);
        // Built after the opening leg, so a delay or end changed until then, even by the
        // initialized callback, is obeyed. Once the rush has begun, a new end no longer reaches
        // it.
        _tweener = Rush(_end).SetEase(Ease::InQuart).OnComplete(this, [this, completed] {
            if (completed)
                completed(*this);
        });
    });
}

void FlyingCollectable::Destruct() {
    _tweener.Kill();
    PooledUIComponent::Destruct();
}

void FlyingCollectable::OnReleased(PoolManager&) {
    _icon->GetNode().SetScale(1);
    // The next flight of this pooled icon would otherwise inherit the delay.
    Delay = 0;
}

RewardCollectable::RewardCollectable(Wiring wiring)
    : FlyingCollectable(wiring.Icon), _circleDistance(wiring.CircleDistance), _duration(wiring.Duration) {
    AutoDestruct = true;
}

Tween RewardCollectable::Open(Vector2) {
    Node& node = GetNode();
    const Vector2 scattered = node.Position() + InsideUnitCircle() * (_circleDistance * WorldUnit);
    return Tween::Sequence(*this)
        .Append(Tween::Move(node, scattered, _duration))
        .Join(Tween::Scale(node, 1, _duration));
}

Tween RewardCollectable::Rush(Vector2 end) {
    return Tween::Move(GetNode(), end, 0.5f).SetDelay(Delay);
}

Tween BoardItemCollectable::Open(Vector2 start) {
    return Tween::Move(GetNode(), start, 0.2f);
}

Tween BoardItemCollectable::Rush(Vector2 end) {
    return Tween::Move(GetNode(), end, 0.8f);
}

} // namespace Korvel::Merge
