#pragma once

#include <vector>

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class ScrollView;
}

namespace Korvel {

/// A child of a long list that wants to know when it scrolls into view and out of it.
class IAutoActive {
public:
    virtual ~IAutoActive() = default;
    virtual void OnActiveChanged(bool active) = 0;
};

/// On a child of a horizontal list, names the node to measure in its place.
class AutoActiveBoundComponent : public BaseComponent {
public:
    explicit AutoActiveBoundComponent(Ref<Node> transform) : _transform(transform) {}

    Ref<Node> Transform() const { return _transform; }

private:
    Ref<Node> _transform;
};

/// Keeps only those children of a scroll view active that can be seen. Each is measured once, so the content's layout
/// must be frozen by then, with its pivot at the left or the top. While this is disabled, scrolling changes nothing.
class AutoActiveScrollComponent : public BaseUIComponent {
public:
    Event<AutoActiveScrollComponent&, IAutoActive&, bool> ActiveChanged;
    Event<AutoActiveScrollComponent&> Initialized;

    /// `window` is the viewport unless given.
    explicit AutoActiveScrollComponent(Ref<ScrollView> scrollRect, Ref<Node> window = nullptr)
        : _scrollRect(scrollRect), _window(window) {}

    bool IsInitialized() const { return _isInitialized; }
    void Add(Node& child);
    /// After the children have been added. Only the first call counts.
    void Initialize();
    /// Forgets the children, and leaves them as they are.
    void Reset();

protected:
    /// A stretch along the scroll axis.
    struct Bound {
        float Min;
        float Max;
    };

    virtual Bound GetBound(const Node& child) const = 0;
    virtual Bound VisibleBound() const = 0;

    Ref<ScrollView> _scrollRect;
    Ref<Node> _window;

private:
    struct Entry {
        Ref<Node> Child;
        Bound Extent;
    };

    bool IsEncapsulate(Bound extent) const;
    /// The list may have been scrolled in the meantime.
    void OnEnabled() override { Apply(false); }
    void Apply(bool force);

    std::vector<Entry> _entries;
    bool _isInitialized = false;
};

class AutoActiveHorizontalScrollComponent : public AutoActiveScrollComponent {
public:
    using AutoActiveScrollComponent::AutoActiveScrollComponent;

private:
    Bound GetBound(const Node& child) const override;
    Bound VisibleBound() const override;
};

class AutoActiveVerticalScrollComponent : public AutoActiveScrollComponent {
public:
    using AutoActiveScrollComponent::AutoActiveScrollComponent;

private:
    Bound GetBound(const Node& child) const override;
    Bound VisibleBound() const override;
};

} // namespace Korvel
