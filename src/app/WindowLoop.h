#pragma once

#include <chrono>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace Korvel::Merge {

/// Runs the game in a desktop window until the player, the game or a signal ends it.
class WindowLoop : public Object {
public:
    /// What a frame may spend on turning art and text into textures.
    static constexpr std::chrono::milliseconds RasterizingAllowance{2};

    explicit WindowLoop(const Options& options);

    /// False, with a line on standard error, if the game turns out to lack a required asset.
    [[nodiscard]] bool Run();
    /// The line that named it.
    const std::string& MissingAsset() const { return _missingAsset; }

private:
    void Handle(const WindowEvent& event);
    void Log_Received(const LogEntry& entry);
    void Draw();
    void FollowTypingArea();

    Window _window;
    Game _game;
    std::optional<Rect> _typingArea;
    std::string _missingAsset;
};

} // namespace Korvel::Merge
