#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Korvel::Engine {

/// A component with an opinion on how large its node should be. It calls Node::InvalidateLayout when that changes.
class ILayoutElement {
public:
    virtual std::optional<float> PreferredWidth() const = 0;
    virtual std::optional<float> PreferredHeight(float width) const = 0;
    /// Of several opinions on one node, the one with the highest priority holds.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes its own node (a fitter) or places the node's children (a group).
class ILayoutController {
public:
    virtual void FitSelf() {}
    virtual void ArrangeChildren() {}

protected:
    ~ILayoutController() = default;
};

/// Runs the controllers of the nodes that were invalidated, parents first, once a frame.
class Layout {
public:
    static void Update();
    /// Arranges a node and all below it at once, for code that needs the sizes in this frame.
    static void Rebuild(Node& node);

    /// What the node's enabled elements ask for, if any does.
    static std::optional<float> PreferredWidth(const Node& node);
    static std::optional<float> PreferredHeight(const Node& node, float width);

    /// How many times a controller has run since launch.
    static int ArrangeCount();

private:
    static void Settle(Node& node);
    static void Visit(Node& node);
    template <class Ask>
    static std::optional<float> Preferred(const Node& node, Ask ask);
};

} // namespace Korvel::Engine
