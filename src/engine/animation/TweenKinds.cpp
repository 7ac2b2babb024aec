/*
 * Builds the ready-made tweens on top of Tween::Custom. Towards runs a property to a goal,
 * AlongAxis does so for one coordinate, and Swing lets a property oscillate about its resting
 * value. These three hand Custom an outer closure that reads the current value once the tween
 * begins to move, and that returns an inner one writing the property for each progress.
 */
#include <numbers>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

// The closures here hold plain references: a tween is never applied once its target has gone.

namespace Korvel::Engine {

namespace {

template <class Target, class Value>
Tween Towards(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float duration) {
    return Tween::Custom(target, duration, [=, &target]() -> Tween::Apply {
        // The start is read when prepare runs, not when the tween is made, so a delayed or
        // appended tween sets out from where an earlier one left the property. At t == 1 the goal
        // itself is set, free of rounding in Lerp.
        return [=, &target, from = (target.*get)()](float t) { (target.*set)(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween AlongAxis(Node& node, float Vector2::*axis, float to, float duration) {
    return Tween::Custom(node, duration, [=, &node]() -> Tween::Apply {
        return [=, &node, from = node.Position().*axis](float t) {
            // Read afresh each time, so that the other coordinate keeps what another tween has
            // given it meanwhile.
            Vector2 position = node.Position();
            position.*axis = Lerp(from, to, t);
            node.SetPosition(position);
        };
    });
}

/// `offset` says how far from its resting value the property is at each moment, before the fading.
template <class Value, class Offset>
Tween Swing(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), float duration, Offset offset) {
    const auto prepare = [=, &node]() -> Tween::Apply {
        // The factor 1 - t is 0 at the end, which leaves the resting value. A punch of 0.2 with 3
        // swings is about +0.167 at t = 1/6 and -0.1 at t = 0.5.
        return [=, &node, rest = (node.*get)()](float t) { (node.*set)(rest + offset(t) * (1 - t)); };
    };
    return Tween::Custom(node, duration, prepare).SetEase(Ease::Linear);
}

float Wave(float t, float swings) {
    // One swing is half a wave, to one side: 3 swings cross zero at a third, at two thirds and at
    // the end.
    return std::sin(t * swings * std::numbers::pi_v<float>);
}

/// Two waves of unrelated lengths, which look like noise for as long as a shake lasts.
auto Jitter(Vector2 strength, int swings) {
    // Drawn once, when the tween is made: 10 swings become 8.5 to 11.5. The wave need not end on
    // zero, so it relies on the fading in Swing to come to rest.
    const float across = swings * Random::Cosmetic().Range(0.85f, 1.15f);
    return [=](float t) { return strength * Vector2{Wave(t, across), Wave(t, across * -1.37f)}; };
}

} // namespace

Tween Tween::Value(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
    // The caller gives the start, so nothing is read when the tween begins.
    return Custom(target, duration, [=]() -> Apply { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tween::Move(Node& node, Vector2 to, float duration) {
    return Towards(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween Tween::MoveY(Node& node, float to, float duration) {
    return AlongAxis(node, &Vector2::Y, to, duration);
}

Tween Tween::MoveLocal(Node& node, Vector2 to, float duration) {
    return Towards(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween Tween::MoveAnchored(Node& node, Vector2 to, float duration) {
    return Towards(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween Tween::Resize(Node& node, Vector2 to, float duration) {
    return Towards(node, &Node::Size, &Node::SetSize, to, duration);
}

Tween Tween::Scale(Node& node, Vector2 to, float duration) {
    return Towards<Node, Vector2>(node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Tween::Rotate(Node& node, float degrees, float duration) {
    return Towards(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Tween::Fade(Node& node, float alpha, float duration) {
    return Towards(node, &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween Tween::Tint(Graphic& graphic, Color to, float duration) {
    return Towards(graphic, &Graphic::Tint, &Graphic::SetTint, to, duration);
}

Tween Tween::PunchScale(Node& node, Vector2 strength, float duration, int swings) {
    return Swing<Vector2>(node, &Node::Scale, &Node::SetScale, duration,
                          [=](float t) { return strength * Wave(t, swings); });
}

Tween Tween::ShakeRotation(Node& node, float degrees, float duration, int swings) {
    // Just X is used, so the second wave, with a strength of 0, plays no part.
    return Swing(node, &Node::Rotation, &Node::SetRotation, duration,
                 [jitter = Jitter({degrees, 0}, swings)](float t) { return jitter(t).X; });
}

} // namespace Korvel::Engine
