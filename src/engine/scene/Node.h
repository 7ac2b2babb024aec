#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

namespace Korvel::Engine {

class Graphic;

/// Whether a search also looks at nodes that are not active.
enum class Inactive { Skip, Include };

/// What a node keeps when it moves to another parent: its place on the screen, or its numbers.
enum class Keep { World, Local };

/// A named rectangle in the scene's tree, which owns its children and its components.
class Node final : public Object {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    // The tree. Later siblings are drawn over earlier ones.

    Ref<Node> AddChild(std::string name, const Placement& placement = {});
    Ref<Node> Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::World);
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Node> Child(int index) const { return _children.at(index).get(); }
    /// A copy, so that the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Node> FindNode(std::string_view name) const;

    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// At the end of the frame.
    void Destroy();
    /// Handles read as null at once; the memory stays until the end of the frame, so calls under way can finish.
    void DestroyNow();
    void DestroyChildren();

    // Components, by class or by interface.

    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        auto* component = new T(std::forward<Arguments>(arguments)...);
        Ref<T> handle(component);
        Attach(component);
        return handle;
    }
    /// Lets the wiring be written in braces: `node.Add<EnergyPopup>({.BuyButton = buy})`.
    template <class T>
    Ref<T> Add(typename T::Wiring&& wiring) {
        return Add<T, typename T::Wiring>(std::move(wiring));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                all.emplace_back(found);
        }
        return all;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// On this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow(inactive)) {
            if (auto* found = dynamic_cast<T*>(component))
                all.emplace_back(found);
        }
        return all;
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        for (Component* component : ComponentsBelow(inactive)) {
            if (auto* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    // Geometry. A node's own space has its origin at its pivot; "Position" and "Bounds" are on the canvas.

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    Vector2 AnchoredPosition() const { return _placement.AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _placement.SizeDelta; }
    void SetSizeDelta(Vector2 delta);
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    Rect LocalRect() const { return {-_size * _placement.Pivot, _size - _size * _placement.Pivot}; }
    /// The pivot in the parent's own space.
    Vector2 LocalPosition() const { return AnchorPoint() + _placement.AnchoredPosition; }
    void SetLocalPosition(Vector2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vector2 Position() const { return ToCanvas().Origin; }
    void SetPosition(Vector2 position);
    Rect Bounds() const { return ToCanvas().Bounds(LocalRect()); }

    Vector2 Scale() const { return _scale; }
    void SetScale(Vector2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    Affine ToParent() const { return Affine::From(LocalPosition(), _rotation, _scale); }
    Affine ToCanvas() const { return _parent ? _parent->ToCanvas() * ToParent() : ToParent(); }

    // What a node does to itself and everything below it.

    /// Multiplies the alpha of all that is drawn.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Switched off, the pointer passes through to whatever lies beneath.
    bool ReceivesPointer() const { return _receivesPointer; }
    void SetReceivesPointer(bool receives);
    /// Switched off, controls still stop the pointer but do not react.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsInteractableInHierarchy() const;
    /// Cuts drawing and hits off at this node's bounds.
    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clips);
    /// Lifts the node out of tree order and out of any clipping: higher orders are drawn later and hit first, across
    /// the whole tree. Without one a node has its parent's order, and the root has 0.
    std::optional<int> SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::optional<int> order);

    /// Whether this node's own rectangle stops the pointer. Adding a component that handles the pointer switches it on.
    bool IsHitTarget() const { return _isHitTarget; }
    void SetHitTarget(bool isTarget);

    /// Asks for this node to be arranged again before it is next drawn, with the layouts that depend on its size.
    void InvalidateLayout();
    /// Asks for a new picture, unless the node cannot be seen.
    void RequestRedraw() const;

private:
    friend class Canvas;
    friend class Component;
    friend class Layout;
    friend class Scene;

    Node(std::string name, const Placement& placement);

    void Attach(Component* component);
    void Detach(Component& component);
    void ComponentChanged(Component& component);
    std::vector<Component*> ComponentsBelow(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& all) const;

    std::unique_ptr<Node> TakeFromParent();
    void RefreshActive();
    void SpreadActive();
    void EndLives();

    Vector2 AnchorPoint() const;
    void RefreshSize();

    std::string _name;
    /// The owner, which outlives its children.
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// Those of the components that draw, so that a frame need not look for them.
    std::vector<Graphic*> _graphics;

    Placement _placement;
    Vector2 _size;
    Vector2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    std::optional<int> _sortingOrder;

    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isEnding = false;
    bool _receivesPointer = true;
    bool _isInteractable = true;
    bool _clipsChildren = false;
    bool _isHitTarget = false;
    bool _hasLayout = false;
    bool _isLayoutDirty = false;
    bool _isLayoutDirtyBelow = false;
};

} // namespace Korvel::Engine
