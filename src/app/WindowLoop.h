#pragma once

#include <chrono>

#include "app/Game.h"
#include "engine/render/Window.h"

namespace Korvel::Merge {

/// Runs the game in a desktop window until the player, the game or a signal ends it.
class WindowLoop : public Object {
public:
    /// What a frame may spend on turning art and text into textures.
    static constexpr std::chrono::milliseconds RasterizingAllowance{4};

    explicit WindowLoop(const Options& options);

    /// Throws if the game turns out to lack a required asset.
    void Run();

private:
    void Handle(const WindowEvent& event);
    void Draw();
    void FollowTypingArea();

    Window _window;
    Game _game;
    std::optional<Rect> _typingArea;
    std::exception_ptr _fatalError;
};

} // namespace Korvel::Merge
