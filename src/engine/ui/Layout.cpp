/*
 * Brings dirty nodes to rest by walking down the tree from a given node, running the layout
 * controllers of a node before those of its children. Update starts at the scene root and Rebuild
 * at one node, and both repeat the walk through Settle until the dirty flags are gone or the
 * passes run out. The preferred sizes are a separate query that changes nothing.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {

namespace {

Static<int> arrangeCount;

} // namespace

void Layout::Update() {
    Settle(Scene::Root());
}

void Layout::Rebuild(Node& node) {
    node.InvalidateLayout();
    Settle(node);
}

std::optional<float> Layout::PreferredWidth(const Node& node) {
    return Preferred(node, [](const ILayoutElement& element) { return element.PreferredWidth(); });
}

std::optional<float> Layout::PreferredHeight(const Node& node, float width) {
    return Preferred(node, [=](const ILayoutElement& element) { return element.PreferredHeight(width); });
}

int Layout::ArrangeCount() {
    return *arrangeCount;
}

/// A child that sizes itself invalidates the group around it, so nested fitters take a pass each to come to rest.
void Layout::Settle(Node& node) {
    // Bounds controllers that keep invalidating each other; flags still set after the last pass
    // stay for a later call.
    constexpr int MostPasses = 8;
    for (int pass = 0; pass < MostPasses && (node._isLayoutDirty || node._isLayoutDirtyBelow); ++pass)
        Visit(node);
}

void Layout::Visit(Node& node) {
    // The flag is cleared before the controllers run, so an invalidation they cause survives into
    // the next pass.
    if (std::exchange(node._isLayoutDirty, false) && node._hasLayout) {
        // Fitting comes first for the whole node, so that a group arranges children within the
        // final size whatever the component order.
        for (const auto step : {&ILayoutController::FitSelf, &ILayoutController::ArrangeChildren}) {
            for (std::size_t index = 0; index < node._components.size(); ++index) {
                Component& component = *node._components[index];
                auto* controller = dynamic_cast<ILayoutController*>(&component);
                if (controller && component.IsEnabled())
                    Guarded("a layout", [&] { (controller->*step)(); });
            }
        }
        ++*arrangeCount;
    }
    if (!std::exchange(node._isLayoutDirtyBelow, false))
        return;
    for (std::size_t index = 0; index < node._children.size(); ++index) {
        if (node._children[index]->_isActive)
            Visit(*node._children[index]);
    }
}

template <class Ask>
std::optional<float> Layout::Preferred(const Node& node, Ask ask) {
    std::optional<float> preferred;
    int priority = 0;
    for (const auto& component : node._components) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        // On equal priority the later component wins, and one that returns no size displaces
        // nothing.
        if (!element || !component->IsEnabled() || (preferred && element->LayoutPriority() < priority))
            continue;
        if (const std::optional<float> size = ask(*element)) {
            preferred = size;
            priority = element->LayoutPriority();
        }
    }
    return preferred;
}

} // namespace Korvel::Engine
