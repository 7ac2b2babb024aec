/*
 * Switches list children on and off by comparing their extents along the scroll axis with the
 * visible stretch. Add measures a child and stores the result, Initialize applies the first state
 * and follows the scrolling from then on. The two subclasses supply the measuring for their axis,
 * as distances from the start of the content.
 */
#include "widgets/lists/AutoActiveScrollComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace Korvel {

void AutoActiveScrollComponent::Add(Node& child) {
    _entries.push_back({child, GetBound(child)});
}

void AutoActiveScrollComponent::Initialize() {
    if (_isInitialized)
        return;
    if (!_window)
        _window = _scrollRect->Viewport();
    _scrollRect->ValueChanged.Subscribe(this, [this] {
        if (IsEnabled())
            Apply(false);
    });
    // Forced, so that listeners hear their first state even where the child is already in it.
    // IsInitialized is still false while they do.
    Apply(true);
    _isInitialized = true;
    Initialized.Raise(*this);
}

void AutoActiveScrollComponent::Reset() {
    _entries.clear();
    _isInitialized = false;
    _scrollRect->ValueChanged.Unsubscribe(this);
}

bool AutoActiveScrollComponent::IsEncapsulate(Bound extent) const {
    const Bound visible = VisibleBound();
    // Touching counts as visible: with 100 to 300 in view, a child from 50 to 100 is active.
    return extent.Max >= visible.Min && extent.Min <= visible.Max;
}

void AutoActiveScrollComponent::Apply(bool force) {
    // By index, because a listener may add children or reset the list.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        // A copy of the reference, because a listener may change _entries while the child is still
        // in use below.
        const Ref<Node> child = _entries[index].Child;
        const bool visible = IsEncapsulate(_entries[index].Extent);
        if (!child || (!force && child->IsActive() == visible))
            continue;
        child->SetActive(visible);
        if (const auto listener = child->Get<IAutoActive>()) {
            listener->OnActiveChanged(visible);
            ActiveChanged.Raise(*this, *listener, visible);
        }
    }
}

auto AutoActiveHorizontalScrollComponent::GetBound(const Node& child) const -> Bound {
    const auto bound = child.Get<AutoActiveBoundComponent>();
    const Node& measured = bound ? *bound->Transform() : child;
    // The position is that of the pivot, and Min.X leads from there to the left edge: 200 with a
    // Min.X of -50 gives 150.
    const float left = std::abs(measured.LocalPosition().X) + measured.LocalRect().Min.X;
    return {left, left + measured.Size().X};
}

auto AutoActiveHorizontalScrollComponent::VisibleBound() const -> Bound {
    const float left = std::abs(_scrollRect->Content().AnchoredPosition().X);
    return {left, left + _scrollRect->Viewport().Size().X};
}

auto AutoActiveVerticalScrollComponent::GetBound(const Node& child) const -> Bound {
    // Y grows upwards, so a pivot at -200 with a Max.Y of 50 puts the top edge 150 below the
    // start.
    const float top = std::abs(child.LocalPosition().Y) - child.LocalRect().Max.Y;
    return {top, top + child.Size().Y};
}

auto AutoActiveVerticalScrollComponent::VisibleBound() const -> Bound {
    const float top = _scrollRect->Content().AnchoredPosition().Y;
    return {top, top + _window->Size().Y};
}

} // namespace Korvel
