#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// Darkens its node with its tint and stops the pointer, except in a soft, rounded hole that follows another node.
class DimOverlay : public Graphic, public IHitFilter {
public:
    struct Wiring {
        /// Move, resize or scale it to do the same to the hole. While it is inactive there is no hole.
        Ref<Node> Hole;
        /// A radius of half the hole's side or more makes a circle.
        float CornerRadius = 60;
        /// How far outside the hole the darkness is complete.
        float Softness = 36;
    };
    explicit DimOverlay(Wiring wiring);

    void Draw(Painter& painter, const DrawState& state) override;
    bool IsHit(Vector2 canvasPoint) const override;

private:
    void OnCreated() override { GetNode().SetHitTarget(true); }
    /// On the canvas; empty when there is none.
    Rect HoleBounds() const;
    float RadiusFor(const Rect& hole) const;

    Ref<Node> _hole;
    float _cornerRadius;
    float _softness;
};

} // namespace Korvel::Engine
