/*
 * Dims a node around a rounded hole and lets the pointer through that same hole. Drawing and hit
 * testing both read the followed node's bounds afresh and shrink them by the corner radius to a
 * core rectangle; the hole is what lies within that radius of the core. Drawing fills quads
 * between neighbouring spokes around the core, while a hit test measures one distance.
 */
#include "engine/ui/DimOverlay.h"

#include <array>
#include <numbers>

#include "engine/render/Painter.h"

namespace Korvel::Engine {

namespace {

constexpr int StepsPerCorner = 10;

/// A line that leaves the hole at a right angle to its edge.
struct Spoke {
    Vector2 Hub;
    Vector2 Direction;
};

Rect Grown(const Rect& rect, float distance) {
    return {rect.Min - Vector2{distance, distance}, rect.Max + Vector2{distance, distance}};
}

/// Counter-clockwise, fanning out from each corner of a rectangle.
std::vector<Spoke> SpokesAround(const Rect& core) {
    const std::array<Vector2, 4> hubs{core.Max, {core.Min.X, core.Max.Y}, core.Min, {core.Max.X, core.Min.Y}};
    std::vector<Spoke> spokes;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends are included, 11 spokes a corner and 44 in all: the last of one corner and the
        // first of the next are parallel, so the quad between them covers the straight side.
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle = (corner + step / float{StepsPerCorner}) * std::numbers::pi_v<float> / 2;
            spokes.push_back({hubs[corner], {std::cos(angle), std::sin(angle)}});
        }
    }
    return spokes;
}

} // namespace

DimOverlay::DimOverlay(Wiring wiring)
    : _hole(wiring.Hole), _cornerRadius(wiring.CornerRadius), _softness(wiring.Softness) {
    SetTint({0, 0, 0, 0.65f});
}

Rect DimOverlay::HoleBounds() const {
    return _hole && _hole->IsActiveInHierarchy() ? _hole->Bounds() : Rect{};
}

float DimOverlay::RadiusFor(const Rect& hole) const {
    // Held to half the shorter side, or the core would turn inside out: a 200 by 80 hole with
    // radius 60 gets 40, and a core of no height.
    return std::min({_cornerRadius, hole.Width() / 2, hole.Height() / 2});
}

bool DimOverlay::IsHit(Vector2 canvasPoint) const {
    const Rect hole = HoleBounds();
    const float radius = RadiusFor(hole);
    const Rect core = Grown(hole, -radius);
    // With a hole from 0 to 200 on both axes and radius 60, the core runs from 60 to 140: the
    // point (10, 10) lies (50, 50) beyond it, about 71 away, so it is a hit.
    const Vector2 beyondCore{std::max({core.Min.X - canvasPoint.X, canvasPoint.X - core.Max.X, 0.0f}),
                             std::max({core.Min.Y - canvasPoint.Y, canvasPoint.Y - core.Max.Y, 0.0f})};
    return hole.IsEmpty() || beyondCore.Length() > radius;
}

void DimOverlay::Draw(Painter& painter, const DrawState& state) {
    const Rect hole = HoleBounds();
    if (hole.IsEmpty())
        return painter.Fill(state, state.Bounds, Tint());

    // Two rings around the hole: one that fades in, and one that reaches past every edge and is clipped to the node.
    const Rect area = state.ToCanvas.Bounds(state.Bounds).Intersection(state.Clip);
    // The spokes are already in canvas coordinates, so the node's own transform is left out.
    const DrawState onCanvas{.Alpha = state.Alpha, .Clip = area};
    const float clear = RadiusFor(hole);
    const float dark = clear + _softness;
    const float far = dark + Distance(hole.Center(), area.Center()) + area.Size().Length();

    const std::vector<Spoke> spokes = SpokesAround(Grown(hole, -clear));
    for (std::size_t index = 0; index < spokes.size(); ++index) {
        const Spoke& first = spokes[index];
        // The last spoke pairs with the first, which closes the ring.
        const Spoke& second = spokes[(index + 1) % spokes.size()];
        const auto drawBetween = [&](float inner, float outer, Color innerTint) {
            const std::array<Vertex, 4> corners{{{first.Hub + first.Direction * inner, {}, innerTint},
                                                 {first.Hub + first.Direction * outer, {}, Tint()},
                                                 {second.Hub + second.Direction * outer, {}, Tint()},
                                                 {second.Hub + second.Direction * inner, {}, innerTint}}};
            painter.DrawPolygon(onCanvas, nullptr, corners);
        };
        drawBetween(clear, dark, Tint().WithAlpha(0));
        drawBetween(dark, far, Tint());
    }
}

} // namespace Korvel::Engine
