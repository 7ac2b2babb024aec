#pragma once

#include <functional>
#include <vector>

#include "flow/tutorials/TutorialUtil.h"

namespace Korvel::Merge {

/// What one step of a tutorial has done to the screen. It is all undone when the step ends, and the handlers that the
/// step owns end with it.
class TutorialStep : public Object {
public:
    /// Draws the node above the overlay, where it can be touched, and keeps it there whatever else resets its order.
    void Raise(Node& node, int order = TutorialOrder::Element);
    /// The same, until the item leaves the board.
    void Raise(Item& item, int order = TutorialOrder::Item);
    /// The item can still be merged into, but neither dragged nor selected.
    void Freeze(Item& item);

    // A step has one hand at a time. One that points at items goes while they are dragged and returns when they land.
    /// The offset is on the canvas, from the middle of the target.
    TutorialPointer& PointAt(Node& target, Vector2 offset = {});
    void PointAt(Item& item);
    void PointFromTo(Item& item, Item& target);
    void PointFromTo(Item& item, Node& target);
    void RemovePointer();

    /// For the tutorial: in every frame, and once.
    void KeepRaised();
    void End();

private:
    struct Raised {
        Ref<Node> Target;
        int Order;
        Ref<Component> DragGuard;
    };

    void Lower(Node& node);
    void Thaw(Item& item);
    void PointWhileAtRest(std::vector<Ref<Item>> items, std::function<Ref<TutorialPointer>()> create);

    std::vector<Raised> _raised;
    std::vector<Ref<Item>> _frozen;
    Ref<TutorialPointer> _pointer;
    /// Owns the handlers that hide and restore the hand.
    std::shared_ptr<Object> _pointing;
};

} // namespace Korvel::Merge
