#pragma once

#include <optional>
#include <string>

#include "engine/render/WindowEvent.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// Turns the host's pointer and key events into calls of the handlers in the scene.
namespace Input {

/// The finger must move this many screen pixels before a press becomes a drag.
constexpr float DragThreshold = 5;

/// The event is handled at the beginning of the next frame. Events that are not input are ignored.
void Push(const WindowEvent& event);
void Dispatch();

/// The switch for all input. Turning it off, also from inside a handler, cancels the gesture under way.
bool IsEnabled();
void SetEnabled(bool enabled);
/// Ends the gesture under way at the next dispatch, with an up and an end of drag but no click and no drop.
void CancelGesture();

bool IsPointerDown();
const PointerEvent& Pointer();

/// Raised for every press before its handlers, whatever it hits.
Event<const PointerEvent&>& Pressed();
/// Raised for a press and again for each repeat while the key is held.
Event<Key>& KeyPressed();
/// Within a key handler: whether the key is held and this is one of its repeats.
bool IsKeyRepeat();
Event<const std::string&>& TextTyped();
Event<const std::string&>& TextComposed();

/// The field that the player is typing in, on the canvas. The host starts and stops the input method by it.
std::optional<Rect> TypingArea();
void SetTypingArea(std::optional<Rect> area);

/// The node that would get an event for that interface: the nearest from `hit` upwards with an enabled handler.
template <class Handler>
Ref<Node> FindHandler(Ref<Node> hit) {
    for (; hit; hit = hit->Parent()) {
        for (const Ref<Handler>& handler : hit->GetAll<Handler>()) {
            if (handler.template As<Component>()->IsActiveAndEnabled())
                return hit;
        }
    }
    return nullptr;
}

} // namespace Input

} // namespace Korvel::Engine
