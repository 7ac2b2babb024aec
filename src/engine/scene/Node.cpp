/*
 * Keeps the tree of nodes consistent while nodes and components are added, moved, reordered,
 * switched on or off and destroyed. A node leaves its parent through TakeFromParent in all of
 * these moves and removals, which also marks hits, layout and picture as stale. Component
 * callbacks can alter the tree in the middle of a call, so lists are copied before they are walked
 * and liveness is tested again afterwards. Destruction has two stages: components are told while
 * the subtree is still whole, then all lives end and the memory goes to Frame::Retire.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

Node::Node(std::string name, const Placement& placement)
    : _name(std::move(name)), _placement(placement), _size(placement.SizeDelta) {}

Node::~Node() {
    Canvas::InvalidateHits();
}

std::string Node::Path() const {
    // The root's own name is left out unless the root itself is asked: B in A under the root gives
    // "A/B".
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

Ref<Node> Node::AddChild(std::string name, const Placement& placement) {
    if (!IsAlive())
        ThrowDeadRef(true);
    Node& child = *_children.emplace_back(new Node(std::move(name), placement));
    child._parent = this;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    child.RefreshSize();
    // Needed even after RefreshSize, which does nothing when the size stays the same, as it does
    // for anchors that meet in a point.
    child.InvalidateLayout();
    Canvas::InvalidateHits();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent || _isEnding)
        return;
    if (parent.IsWithin(*this))
        throw std::logic_error("The node " + _name + " cannot be moved into itself");

    // Both are read before TakeFromParent clears the parent, since the canvas transform is worked
    // out through it.
    const Affine world = ToCanvas();
    const Vector2 size = _size;
    parent._children.push_back(TakeFromParent());
    _parent = &parent;
    RefreshSize();
    if (keep == Keep::World) {
        SetSize(size);
        // A parent that is scaled to nothing gives no answer; the node then keeps its own numbers.
        if (const Affine local = parent.ToCanvas().Inverse() * world; local.Determinant() != 0) {
            // Length and determinant alone cannot tell a mirrored X from a mirrored Y, so the old
            // sign of X decides. With X negative before, an AxisX of (-2, 0) and a determinant of
            // -6 give scale (-2, 3) and no rotation, rather than (2, -3) turned by 180 degrees.
            const float mirror = _scale.X < 0 ? -1 : 1;
            _scale = {local.AxisX.Length() * mirror, local.Determinant() / local.AxisX.Length() * mirror};
            _rotation = std::atan2(local.AxisX.Y * mirror, local.AxisX.X * mirror) * 180 / std::numbers::pi_v<float>;
        }
        SetPosition(world.Origin);
    }
    InvalidateLayout();
    RequestRedraw();
    Canvas::InvalidateHits();
    // Comes last because it can run callbacks, which then find the node attached, sized and
    // placed.
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::FindNode(std::string_view name) const {
    for (const auto& child : _children) {
        if (const Ref<Node> found = child->_name == name ? Ref(child.get()) : child->FindNode(name))
            return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    // The node is itself in the list, so the count is at least one and the clamp has a valid
    // range.
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    // Held in a local because TakeFromParent sets _parent to null.
    Node& parent = *_parent;
    auto self = TakeFromParent();
    // The index counts places after the removal: moving A to 2 in A, B, C first leaves B, C and
    // then gives B, C, A.
    parent._children.insert(parent._children.begin() + index, std::move(self));
    _parent = &parent;
    Canvas::InvalidateHits();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetActive(bool active) {
    if (std::exchange(_isActive, active) == active)
        return;
    Canvas::InvalidateHits();
    InvalidateLayout();
    RefreshActive();
}

void Node::Destroy() {
    Scene::Current().DestroyLater(*this);
}

void Node::DestroyNow() {
    // The root cannot be destroyed this way, and the flag turns away a second call made from a
    // callback during the first.
    if (!_parent || std::exchange(_isEnding, true))
        return;
    for (Component* component : ComponentsBelow(Inactive::Include)) {
        // An earlier callback may have moved it to safety, as when it gave a child back to its pool.
        if (component->GetNode().IsWithin(*this))
            component->NotifyDestroy();
    }
    // One of those callbacks may have destroyed an ancestor, and this node with it.
    if (!IsAlive())
        return;
    std::shared_ptr<Node> self = TakeFromParent();
    EndLives();
    Frame::Retire(std::move(self));
}

void Node::DestroyChildren() {
    // The copy holds handles, so a child that an earlier child's callbacks destroyed reads as null
    // and is skipped.
    for (const Ref<Node>& child : Children()) {
        if (child)
            child->DestroyNow();
    }
}

bool Node::IsInteractableInHierarchy() const {
    return _isInteractable && (!_parent || _parent->IsInteractableInHierarchy());
}

void Node::InvalidateLayout() {
    // Stays true only through an unbroken chain of ancestors with layouts. For a node in a list,
    // in a plain panel, in another list, the inner list becomes dirty, while the panel and the
    // outer list only learn that something below them is.
    bool dependsOnSize = true;
    _isLayoutDirty = true;
    for (Node* node = _parent; node; node = node->_parent) {
        dependsOnSize &= node->_hasLayout;
        node->_isLayoutDirty |= dependsOnSize;
        node->_isLayoutDirtyBelow = true;
    }
}

void Node::RequestRedraw() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_isActive || node->_alpha <= 0)
            return;
    }
    Frame::RequestRedraw();
}

void Node::Attach(Component* component) {
    // Ownership is taken before the check, so the component is freed if the throw happens.
    std::unique_ptr<Component> owned(component);
    if (!IsAlive())
        ThrowDeadRef(true);
    _components.push_back(std::move(owned));
    component->_node = this;
    if (auto* graphic = dynamic_cast<Graphic*>(component))
        _graphics.push_back(graphic);
    _hasLayout |= dynamic_cast<ILayoutController*>(component) != nullptr;
    _isHitTarget |= dynamic_cast<IPointerHandler*>(component) != nullptr;
    Canvas::InvalidateHits();
    Guarded("OnCreated", [&] { component->OnCreated(); });
    // Noted after OnCreated, so components that it adds are listed ahead of this one while a scene
    // is made in parts.
    Scene::Current().Made(*component);
    component->RefreshRunning();
}

void Node::Detach(Component& component) {
    component.NotifyDestroy();
    // The notice can itself lead to the component's destruction, and then there is nothing left to
    // remove.
    if (!component.IsAlive())
        return;
    component.EndLife();
    std::erase(_graphics, &component);
    Canvas::InvalidateHits();
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    Frame::Retire(std::move(*place));
    _components.erase(place);
}

void Node::ComponentChanged(Component& component) {
    if (dynamic_cast<ILayoutController*>(&component) || dynamic_cast<ILayoutElement*>(&component))
        InvalidateLayout();
}

std::vector<Component*> Node::ComponentsBelow(Inactive inactive) const {
    std::vector<Component*> all;
    CollectComponents(inactive, all);
    return all;
}

void Node::CollectComponents(Inactive inactive, std::vector<Component*>& all) const {
    for (const auto& component : _components)
        all.push_back(component.get());
    for (const auto& child : _children) {
        if (child->_isActive || inactive == Inactive::Include)
            child->CollectComponents(inactive, all);
    }
}

std::unique_ptr<Node> Node::TakeFromParent() {
    // These three come before the unlinking because layout and redraw requests travel up through
    // _parent.
    Canvas::InvalidateHits();
    InvalidateLayout();
    RequestRedraw();
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

/// The flags change throughout the subtree first, so that every callback sees the final state.
void Node::RefreshActive() {
    if (!IsAlive() || _isActiveInHierarchy == (_isActive && (!_parent || _parent->_isActiveInHierarchy)))
        return;
    SpreadActive();
    // Asked of the parent, because a node that was just switched off would stop its own request.
    if (_parent)
        _parent->RequestRedraw();
    // Branches that are switched off themselves can be skipped: their flags were false before the
    // change and still are.
    for (Component* component : ComponentsBelow(Inactive::Skip))
        component->RefreshRunning();
}

// Goes from the top down, as each node reads its parent's fresh flag. It calls no component, which
// lets Scene::PutMadeInPlace use it without waking anything.
void Node::SpreadActive() {
    _isActiveInHierarchy = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    for (const auto& child : _children)
        child->SpreadActive();
}

// Sets the flags directly and notifies nobody, since DestroyNow has already told the components.
void Node::EndLives() {
    EndLife();
    _isEnding = true;
    _isActiveInHierarchy = false;
    for (const auto& component : _components) {
        component->_isEnding = true;
        component->_isRunning = false;
        component->EndLife();
    }
    for (const auto& child : _children)
        child->EndLives();
}

} // namespace Korvel::Engine
