#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

/// The hand that shows a tap or a drag, over and over. Its fingertip is the node's pivot.
class TutorialPointer : public BaseComponent {
public:
    /// What the hand asks for, on the canvas.
    struct Gesture {
        Vector2 Start;
        /// Nothing for a tap.
        std::optional<Vector2> Stop;
    };

    const Gesture& GetGesture() const { return _gesture; }
    const Tween& Sequence() const { return _sequence; }

    void CreateTapSequence(Vector2 position);
    void CreateMoveSequence(Vector2 start, Vector2 stop);
    /// Keeps a tap on a node that may slide or scroll.
    void Follow(Node& target, Vector2 offset = {});
    /// Turns the hand over about the upright, so that it reaches in from the other side.
    void Turn();

private:
    void OnLateUpdate() override;
    void OnDestructed() override;

    Gesture _gesture;
    Tween _sequence;
    Ref<Node> _target;
    Vector2 _offset;
};

} // namespace Korvel::Merge
