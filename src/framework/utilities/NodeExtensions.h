#pragma once

#include "engine/scene/Node.h"

namespace Korvel {

namespace GameObjectExtensions {

/// Tells a handle whose target has gone from one that was never set.
template <class T>
bool IsDestroyed(const Ref<T>& object) {
    return !object && object != Ref<T>();
}

} // namespace GameObjectExtensions

namespace TransformExtension {

/// Destroys the children at once.
inline void Clear(Node& node) {
    node.DestroyChildren();
}

inline void SetChildrenActivate(Node& node, bool active) {
    for (const Ref<Node>& child : node.Children()) {
        if (child)
            child->SetActive(active);
    }
}

} // namespace TransformExtension

namespace VectorExtension {

constexpr Vector2 Add(Vector2 vector, float x, float y) {
    return vector + Vector2{x, y};
}

} // namespace VectorExtension

namespace CanvasExtensions {

/// Where a point of the screen lies on a canvas that covers the screen, measured from the canvas's centre.
inline Vector2 WorldToCanvas(const Node& canvas, Vector2 position) {
    return Vector2{position.X / CanvasSize.X, position.Y / CanvasSize.Y} * canvas.Size();
}

} // namespace CanvasExtensions

} // namespace Korvel
