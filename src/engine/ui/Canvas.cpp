#include "engine/ui/Canvas.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// What a node passes down to its children.
struct Canvas::Inherited {
    DrawState State;
    int Order = 0;

    Inherited Enter(const Node& node) const { return Enter(node, node.ToParent(), node._alpha); }
    Inherited Enter(const Node& node, const Affine& toParent, float alpha) const {
        Inherited own{{State.ToCanvas * toParent, node.LocalRect(), State.Alpha * alpha, State.Clip},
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

struct Warming {
    Ref<Node> Target;
    std::vector<Canvas::RestingPose> Poses;
    Action Fill;
    bool IsArranged = false;
    /// What it draws, in order, that was drawn whole in earlier frames.
    std::size_t Drawn = 0;
};

struct Warmings {
    /// In the order asked for.
    std::deque<Warming> Waiting;
    /// The frames in a row that had nothing to rasterise.
    int StillFrames = 0;
    /// The painter's counts at the end of the last frame, so that what it rasterised as the frame began counts too.
    int Rasterizations = -1;
    int StandIns = -1;
};

Static<Warmings> warmings;

/// A second of ambient motion: warming waits for the screen to settle, so that it never holds up what is being shown,
/// such as a launch or a screen that has just opened.
constexpr int StillFramesBeforeWarming = 15;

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
    WarmSome(painter);
}

void Canvas::Warm(Ref<Node> node, std::vector<RestingPose> poses, Action fill) {
    if (node)
        warmings->Waiting.push_back({std::move(node), std::move(poses), std::move(fill)});
}

bool Canvas::IsWarming() {
    return !warmings->Waiting.empty();
}

void Canvas::WarmSome(Painter& painter) {
    Warmings& state = *warmings;
    TextureCache& textures = painter.Textures();
    if (state.Waiting.empty() || !textures.HasAllowance())
        return;
    // Still: nothing rasterised since the last frame ended, the sprites that the painter preloads and warms included.
    const bool isStill = textures.Rasterizations() == state.Rasterizations && textures.StandIns() == state.StandIns &&
                         !painter.IsWarming();
    const auto end = [&] {
        state.Rasterizations = textures.Rasterizations();
        state.StandIns = textures.StandIns();
    };
    state.StillFrames = isStill ? state.StillFrames + 1 : 0;
    if (state.StillFrames <= StillFramesBeforeWarming) {
        // Frames go on at an ambient pace while it waits, since a still screen would draw none.
        const Frame::AmbientMotion ambient;
        Frame::RequestRedraw();
        return end();
    }

    std::vector<DrawItem> items;
    painter.SetUnseen(true);
    // Laying out and shaping texts cost time too, and a text is shaped before it finds its texture missing: the
    // warming as a whole keeps to the allowance, and what is left follows in the next frames, from where it stopped.
    const auto deadline = std::chrono::steady_clock::now() + textures.Allowance();
    bool isSpent = false;
    bool hasDrawn = false;
    // Warming stops short of the textures' budget, since a trim would then forget what shows or will show sooner.
    while (!isSpent && !state.Waiting.empty() && textures.Bytes() < textures.Budget() / 8 * 7) {
        Warming& warming = state.Waiting.front();
        if (warming.Target) {
            // Laid out as it will be, since a hidden node may never have been; a showing lays it out again anyway.
            if (!std::exchange(warming.IsArranged, true)) {
                // Filled in as a showing does it, between two layouts: what it fills in may follow the sizes.
                if (warming.Fill) {
                    Layout::Rebuild(*warming.Target);
                    Guarded("warming", warming.Fill);
                }
                if (warming.Target)
                    Layout::Rebuild(*warming.Target);
            }
            items.clear();
            const Ref<Node> parent = warming.Target->Parent();
            Inherited above = parent ? Inherited::Of(*parent) : Inherited{};
            // Whatever fades around it now, it shows whole.
            above.State.Alpha = 1;
            GatherUnseen(*warming.Target, above, items, warming.Poses);
            std::ranges::stable_sort(items, {}, &DrawItem::Order);
            for (; warming.Drawn < items.size(); ++warming.Drawn) {
                if (hasDrawn && std::chrono::steady_clock::now() > deadline) {
                    isSpent = true;
                    break;
                }
                const int standIns = textures.StandIns();
                const DrawItem& item = items[warming.Drawn];
                Guarded("warming", [&] { item.Source->Draw(painter, item.State); });
                hasDrawn = true;
                // Once the textures' allowance is spent, this one is drawn again in the next frame.
                if (textures.StandIns() != standIns) {
                    isSpent = true;
                    break;
                }
            }
        }
        if (!isSpent)
            state.Waiting.pop_front();
    }
    painter.SetUnseen(false);
    if (textures.Bytes() >= textures.Budget() / 8 * 7)
        state.Waiting.clear();
    if (!state.Waiting.empty())
        Frame::RequestRedraw();
    end();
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

void Canvas::GatherUnseen(const Node& node, const Inherited& parent, std::vector<DrawItem>& items,
                          const std::vector<RestingPose>& poses) {
    const auto pose = std::ranges::find_if(poses, [&](const RestingPose& each) { return each.Target.Get() == &node; });
    const bool isPosed = pose != poses.end();
    const Vector2 scale = isPosed ? pose->Scale.value_or(node._scale) : node._scale;
    const float alpha = isPosed ? pose->Alpha.value_or(node._alpha) : node._alpha;
    if (alpha <= 0 || scale.X == 0 || scale.Y == 0)
        return;
    Vector2 shift;
    if (isPosed && pose->AnchoredPosition)
        shift = *pose->AnchoredPosition - node.AnchoredPosition();
    if (isPosed && pose->InPlaceOf)
        shift = pose->InPlaceOf->LocalPosition() - node.LocalPosition();
    const Inherited own = parent.Enter(node, Affine::From(node.LocalPosition() + shift, node._rotation, scale), alpha);
    for (Graphic* graphic : node._graphics) {
        if (graphic->IsEnabled())
            items.push_back({graphic, own.State, own.Order});
    }
    for (const auto& child : node._children) {
        if (child->_isActive)
            GatherUnseen(*child, own, items, poses);
    }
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
