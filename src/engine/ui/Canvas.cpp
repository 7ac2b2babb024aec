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

/// A hit target as the canvas sees it.
struct Canvas::HitArea {
    Node* Target;
    Affine ToLocal;
    Rect Bounds;
    Rect Clip;
    int Order;
};

struct Canvas::HitAreas {
    std::vector<HitArea> Areas;
    std::optional<std::uint64_t> Version;
};

namespace {

struct Scaler {
    float PixelsPerUnit = 1;
};

Static<Scaler> scaler;

/// Counts the changes to the tree that can move a hit. It is never reset, so that a node may count its own end even
/// while the statics are torn down.
std::uint64_t hitVersion = 0;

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
    const auto lets = [&](const auto& component) {
        const auto* filter = dynamic_cast<const IHitFilter*>(component.get());
        return !filter || !component->IsEnabled() || filter->IsHit(point);
    };
    // The last of the highest order wins, as it is drawn last.
    const HitArea* best = nullptr;
    for (const HitArea& area : Areas()) {
        if ((!best || area.Order >= best->Order) && area.Clip.Contains(point) &&
            area.Bounds.Contains(area.ToLocal * point) && std::ranges::all_of(area.Target->_components, lets))
            best = &area;
    }
    return best ? best->Target : nullptr;
}

void Canvas::InvalidateHits() {
    ++hitVersion;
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

Canvas::HitAreas& Canvas::Cache() {
    static Static<HitAreas> cache;
    return *cache;
}

const std::vector<Canvas::HitArea>& Canvas::Areas() {
    HitAreas& cache = Cache();
    if (std::exchange(cache.Version, hitVersion) != hitVersion) {
        cache.Areas.clear();
        Collect(Scene::Root(), {}, cache.Areas);
    }
    return cache.Areas;
}

void Canvas::Collect(Node& node, const Inherited& parent, std::vector<HitArea>& areas) {
    if (!node._isActive || !node._receivesPointer || node._scale.X == 0 || node._scale.Y == 0)
        return;
    const Inherited own = parent.Enter(node);
    if (node._isHitTarget)
        areas.push_back({&node, own.State.ToCanvas.Inverse(), own.State.Bounds, own.State.Clip, own.Order});
    for (const auto& child : node._children)
        Collect(*child, own, areas);
}

} // namespace Korvel::Engine
