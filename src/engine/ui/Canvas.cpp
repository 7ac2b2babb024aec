#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// What a node passes down to its children.
struct Canvas::Inherited {
    DrawState State;
    int Order = 0;

    Inherited Enter(const Node& node) const {
        Inherited own{{State.ToCanvas * node.ToParent(), node.LocalRect(), State.Alpha * node._alpha, State.Clip},
                      node._sortingOrder.value_or(Order)};
        if (node._sortingOrder)
            own.State.Clip = CanvasRect;
        if (node._clipsChildren)
            own.State.Clip = own.State.Clip.Intersection(own.State.ToCanvas.Bounds(own.State.Bounds));
        return own;
    }

    static Inherited Of(const Node& node) { return (node._parent ? Of(*node._parent) : Inherited{}).Enter(node); }
};

struct Canvas::DrawItem {
    Graphic* Source;
    DrawState State;
    int Order;
};

struct Canvas::Hit {
    Node* Target = nullptr;
    int Order = 0;
};

namespace {

struct Scaler {
    float PixelsPerUnit = 1;
};

Static<Scaler> scaler;

} // namespace

void Canvas::Draw(Painter& painter) {
    // Kept between frames for its capacity.
    static std::vector<DrawItem> items;
    items.clear();
    Gather(Scene::Root(), {}, items);
    if (!std::ranges::is_sorted(items, {}, &DrawItem::Order))
        std::ranges::stable_sort(items, {}, &DrawItem::Order);
    for (const DrawItem& item : items)
        Guarded("drawing", [&] { item.Source->Draw(painter, item.State); });
}

Ref<Node> Canvas::HitTest(Vector2 point) {
    Hit best;
    Probe(Scene::Root(), {}, point, best);
    return best.Target;
}

Rect Canvas::VisibleBounds(const Node& node) {
    const DrawState state = Inherited::Of(node).State;
    if (!node.IsActiveInHierarchy() || state.Alpha <= 0)
        return {};
    return state.ToCanvas.Bounds(state.Bounds).Intersection(state.Clip);
}

float Canvas::ScaleFactor() {
    return scaler->PixelsPerUnit;
}

void Canvas::SetScaleFactor(float pixelsPerUnit) {
    scaler->PixelsPerUnit = pixelsPerUnit;
}

void Canvas::Gather(const Node& node, const Inherited& parent, std::vector<DrawItem>& items) {
    if (!node._isActive || node._alpha <= 0 || node._scale.X == 0 || node._scale.Y == 0)
        return;
    const Inherited own = parent.Enter(node);
    for (Graphic* graphic : node._graphics) {
        if (graphic->IsActiveAndEnabled())
            items.push_back({graphic, own.State, own.Order});
    }
    for (const auto& child : node._children)
        Gather(*child, own, items);
}

void Canvas::Probe(Node& node, const Inherited& parent, Vector2 point, Hit& best) {
    if (!node._isActive || !node._receivesPointer || node._scale.X == 0 || node._scale.Y == 0)
        return;
    const Inherited own = parent.Enter(node);
    const auto lets = [&](const auto& component) {
        const auto* filter = dynamic_cast<const IHitFilter*>(component.get());
        return !filter || !component->IsEnabled() || filter->IsHit(point);
    };
    if (node._isHitTarget && (!best.Target || own.Order >= best.Order) && own.State.Clip.Contains(point) &&
        own.State.Bounds.Contains(own.State.ToCanvas.Inverse() * point) && std::ranges::all_of(node._components, lets))
        best = {&node, own.Order};
    for (const auto& child : node._children)
        Probe(*child, own, point, best);
}

} // namespace Korvel::Engine
