#pragma once

#include "board/collectables/ICollectable.h"
#include "engine/animation/Tween.h"
#include "framework/pool/PooledComponent.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

/// A pooled icon as large as a cell, which flies in two legs: an opening move, and then a rush to its end.
class FlyingCollectable : public PooledUIComponent, public ICollectable {
public:
    void SetPosition(Vector2 position) override;
    void Initialize(Vector2 start, Vector2 end, Callback completed, Callback initialized) override;
    void SetIcon(Sprite sprite) override;
    void ChangeEndValue(Vector2 end) override { _end = end; }
    /// An icon that is destructed on its way never arrives.
    void Destruct() override;

protected:
    explicit FlyingCollectable(Ref<Image> icon) : _icon(icon) {}

    virtual Tween Open(Vector2 start) = 0;
    virtual Tween Rush(Vector2 end) = 0;
    void OnReleased(PoolManager& manager) override;

private:
    Ref<Image> _icon;
    Vector2 _end;
    Tween _tweener;
};

/// A coin or the like, which scatters a little and then leaves in its turn.
class RewardCollectable : public FlyingCollectable {
public:
    struct Wiring {
        Ref<Image> Icon;
        /// How far it may scatter, in world units, and how long that takes.
        float CircleDistance = 0.3f;
        float Duration = 0.5f;
    };

    explicit RewardCollectable(Wiring wiring);

private:
    Tween Open(Vector2 start) override;
    Tween Rush(Vector2 end) override;

    float _circleDistance;
    float _duration;
};

/// The picture of a board item on its way to an order. Whoever sent it dismisses it.
class BoardItemCollectable : public FlyingCollectable {
public:
    explicit BoardItemCollectable(Ref<Image> icon) : FlyingCollectable(icon) {}

private:
    Tween Open(Vector2 start) override;
    Tween Rush(Vector2 end) override;
};

} // namespace Korvel::Merge
