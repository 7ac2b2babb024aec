/*
 * Queues window events and turns them into handler calls once per Dispatch, following one finger
 * at a time. A press finds the nodes that take the press and the drag, moves may turn it into a
 * drag, and Finish sends the endings and clears the gesture. The free functions reach the one
 * shared dispatcher. Cancelling only sets a mark; Dispatch acts on it before the next event or
 * after the last, so handlers may cancel at any point.
 */
#include "engine/ui/Input.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"

namespace Korvel::Engine::Input {

namespace {

/// The finger, and the events that wait for the next frame.
class Dispatcher {
public:
    std::vector<WindowEvent> Queue;
    PointerEvent Finger;
    bool IsEnabled = true;
    bool IsDown = false;
    bool IsCancelled = false;
    std::optional<Rect> TypingArea;
    bool IsKeyRepeat = false;

    Event<const PointerEvent&> Pressed;
    Event<Key> KeyPressed;
    Event<const std::string&> TextTyped;
    Event<const std::string&> TextComposed;

    void Dispatch() {
        // The queue is emptied before the loop, so an event pushed by a handler waits for the next
        // dispatch and does not disturb this one.
        for (const WindowEvent& event : std::exchange(Queue, {})) {
            FinishIfCancelled();
            // Events that come up while input is off are dropped, not kept for later.
            if (IsEnabled)
                std::visit([this](const auto& kind) { Handle(kind); }, event);
        }
        FinishIfCancelled();
    }

private:
    template <class Handler, class... Extra>
    void Send(Ref<Node> target, void (Handler::*method)(const PointerEvent&, Extra...), Extra... extra) {
        if (!target)
            return;
        // A handler may destroy or disable one that comes after it, so each is checked just before
        // its own call.
        for (const Ref<Handler>& handler : target->GetAll<Handler>()) {
            // An ending always arrives, so that a node that was hidden in mid-gesture does not stay pressed or dragged.
            if (handler && (_isEnding || handler.template As<Component>()->IsActiveAndEnabled()))
                Guarded("a pointer handler", [&] { (*handler.*method)(Finger, extra...); });
        }
    }

    template <class Handler>
    void SendEnding(Ref<Node> target, void (Handler::*method)(const PointerEvent&)) {
        _isEnding = true;
        Send(target, method);
        _isEnding = false;
    }

    void MoveTo(Vector2 position) {
        Finger.Delta = position - Finger.Position;
        Finger.Position = position;
        Finger.Hit = Canvas::HitTest(position);
    }

    void Handle(const WindowEvents::PointerDown& event) {
        // A second press without a release in between cancels the first gesture, whose endings go
        // out before the finger is replaced.
        IsCancelled = IsDown;
        FinishIfCancelled();
        Finger = {.Position = event.Position, .PressPosition = event.Position, .Hit = Canvas::HitTest(event.Position)};
        // These two stay fixed for the gesture while Hit follows the finger. They may be different
        // nodes, such as a button inside a list that scrolls.
        Finger.Pressed = FindHandler<IPressHandler>(Finger.Hit);
        Finger.Dragged = FindHandler<IDragHandler>(Finger.Hit);
        IsDown = true;
        Pressed.RaiseGuarded("a pointer handler", Finger);
        Send(Finger.Pressed, &IPressHandler::OnPointerDown);
        Send(Finger.Dragged, &IDragHandler::OnPointerMayDrag);
    }

    void Handle(const WindowEvents::PointerMoved& event) {
        if (!IsDown || event.Position == Finger.Position)
            return;
        MoveTo(event.Position);
        // The distance is in canvas units and the threshold in screen pixels: at a scale of 2, a
        // move of 2.5 units is enough.
        if (Finger.Dragged && !Finger.IsDragging &&
            Distance(Finger.PressPosition, Finger.Position) * Canvas::ScaleFactor() >= DragThreshold) {
            Finger.IsDragging = true;
            Send(Finger.Dragged, &IDragHandler::OnPointerBeginDrag);
            // A press handler on another node is let go when the drag begins, and clearing it
            // keeps Finish from sending a second up or a click. A node that takes both stays
            // pressed and can still be clicked at the end.
            if (Finger.Pressed != Finger.Dragged)
                SendEnding(std::exchange(Finger.Pressed, nullptr), &IPressHandler::OnPointerUp);
        }
        // The handlers of the beginning drag may have cancelled the gesture.
        if (Finger.IsDragging && !IsCancelled)
            Send(Finger.Dragged, &IDragHandler::OnPointerDrag);
    }

    void Handle(const WindowEvents::PointerUp& event) {
        if (!IsDown)
            return;
        MoveTo(event.Position);
        Finish();
    }

    void Handle(const WindowEvents::WheelTurned& event) {
        // During a gesture this would move the finger without the drag handler hearing of it.
        if (IsDown)
            return;
        MoveTo(event.Position);
        Send(FindHandler<IWheelHandler>(Finger.Hit), &IWheelHandler::OnPointerWheel, event.Delta);
    }

    void Handle(const WindowEvents::KeyPressed& event) {
        IsKeyRepeat = event.IsRepeat;
        KeyPressed.RaiseGuarded("a key handler", event.Key);
        IsKeyRepeat = false;
    }
    void Handle(const WindowEvents::TextTyped& event) { TextTyped.RaiseGuarded("a key handler", event.Text); }
    void Handle(const WindowEvents::TextComposed& event) { TextComposed.RaiseGuarded("a key handler", event.Text); }
    // The overloads above are preferred for their own kinds of event, so only the remaining kinds
    // end up here.
    void Handle(const auto&) {}

    void FinishIfCancelled() {
        if (IsDown && IsCancelled)
            Finish();
    }

    /// Any of these handlers may switch input off, which leaves only the endings to be sent.
    void Finish() {
        // Asked anew before each step, because the handler before it may have cancelled. A
        // cancelled gesture hits nothing, so its endings carry no node under the finger.
        const auto goesOn = [this] {
            if (IsCancelled)
                Finger.Hit = nullptr;
            return !IsCancelled;
        };
        goesOn();
        SendEnding(Finger.Pressed, &IPressHandler::OnPointerUp);
        // A click needs the finger to be lifted over the same handler's node that it pressed.
        if (goesOn() && FindHandler<IPressHandler>(Finger.Hit) == Finger.Pressed)
            Send(Finger.Pressed, &IPressHandler::OnPointerClick);
        if (Finger.IsDragging) {
            if (goesOn())
                Send(FindHandler<IDropHandler>(Finger.Hit), &IDropHandler::OnPointerDrop);
            SendEnding(Finger.Dragged, &IDragHandler::OnPointerEndDrag);
        }
        // Cleared only after the endings, which still read the old values. The position stays, as
        // the next wheel event measures its delta from it.
        Finger = {.Position = Finger.Position};
        IsDown = IsCancelled = false;
    }

    bool _isEnding = false;
};

Static<Dispatcher> dispatcher;

} // namespace

void Push(const WindowEvent& event) {
    dispatcher->Queue.push_back(event);
}

void Dispatch() {
    dispatcher->Dispatch();
}

bool IsEnabled() {
    return dispatcher->IsEnabled;
}

void SetEnabled(bool enabled) {
    dispatcher->IsEnabled = enabled;
    if (!enabled)
        CancelGesture();
}

void CancelGesture() {
    // With no finger down nothing is marked.
    dispatcher->IsCancelled = dispatcher->IsDown;
}

bool IsPointerDown() {
    return dispatcher->IsDown;
}

const PointerEvent& Pointer() {
    return dispatcher->Finger;
}

Event<const PointerEvent&>& Pressed() {
    return dispatcher->Pressed;
}

Event<Key>& KeyPressed() {
    return dispatcher->KeyPressed;
}

bool IsKeyRepeat() {
    return dispatcher->IsKeyRepeat;
}

Event<const std::string&>& TextTyped() {
    return dispatcher->TextTyped;
}

Event<const std::string&>& TextComposed() {
    return dispatcher->TextComposed;
}

std::optional<Rect> TypingArea() {
    return dispatcher->TypingArea;
}

void SetTypingArea(std::optional<Rect> area) {
    dispatcher->TypingArea = area;
}

} // namespace Korvel::Engine::Input
