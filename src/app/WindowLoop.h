#pragma once

#include <chrono>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace Korvel::Merge {

/// An empty picture, as the game's first frame would draw, shown before that frame once the game is made. The driver
/// prepares what it draws with the first time it draws, which took that frame some 40 ms in software; meanwhile what
/// the game warmed as it was made, the loading screen's splash, is rasterised on the other thread.
void ShowFirstPicture(Window& window);

/// Runs the game in a desktop window until the player, the game or a signal ends it.
class WindowLoop : public Object {
public:
    /// What a frame may spend on turning art and text into textures.
    static constexpr std::chrono::milliseconds RasterizingAllowance{2};
    /// And on reading the tables that the backend sent at sign-in.
    static constexpr std::chrono::milliseconds TableAllowance{3};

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
