#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Korvel::Engine {

/// The keys that mean something to the game. Characters arrive as TextTyped instead.
enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Paste };

/// What a window reports. Positions are in canvas units and can lie outside the canvas.
namespace WindowEvents {

struct PointerDown {
    Vector2 Position;
};
struct PointerUp {
    Vector2 Position;
};
struct PointerMoved {
    Vector2 Position;
};
struct WheelTurned {
    Vector2 Position;
    /// In notches; y is positive away from the player.
    Vector2 Delta;
};
/// Repeats while the key is held.
struct KeyPressed {
    Engine::Key Key = Key::Enter;
    /// One of the repeats, not the press itself.
    bool IsRepeat = false;
};
struct TextTyped {
    std::string Text;
};
/// What an input method has gathered but not yet typed. It replaces the previous composition.
struct TextComposed {
    std::string Text;
};
struct FocusChanged {
    bool HasFocus = true;
};
struct MinimizedChanged {
    bool IsMinimized = false;
};
/// The window was resized or uncovered, and needs a new picture even if the game has not changed.
struct Exposed {};
struct CloseRequested {};

} // namespace WindowEvents

using WindowEvent = std::variant<WindowEvents::PointerDown, WindowEvents::PointerUp, WindowEvents::PointerMoved,
                                 WindowEvents::WheelTurned, WindowEvents::KeyPressed, WindowEvents::TextTyped,
                                 WindowEvents::TextComposed, WindowEvents::FocusChanged, WindowEvents::MinimizedChanged,
                                 WindowEvents::Exposed, WindowEvents::CloseRequested>;

} // namespace Korvel::Engine
