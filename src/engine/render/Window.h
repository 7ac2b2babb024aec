#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Viewport.h"
#include "engine/render/WindowEvent.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Korvel::Engine {

class Bitmap;
class Painter;

/// There is no display, or nothing that can draw on it. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The desktop window that shows the canvas and reports the player's input, or a picture in memory that stands for it.
class Window {
public:
    struct Options {
        std::string Title;
        /// Zero picks a size that suits the desktop; off screen, half the canvas.
        int Width = 0;
        int Height = 0;
        /// Needs no display and reports no events. Nothing is set up until the first frame is drawn.
        bool Offscreen = false;
        /// Keeps the picture and redraws only what changed; a frame in which nothing did is not shown at all.
        /// Capture then reads the picture as it was last shown.
        bool Retained = false;
        Sprite Icon;
    };

    /// Throws DisplayError.
    explicit Window(Options options);
    /// Tells the player, who may have started the game from the desktop and sees no standard error, why it cannot go
    /// on, and waits for them to close the message. Where no window can show, as in tests, it does nothing.
    static void ShowError(const std::string& title, const std::string& message);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The next event, or nothing once there are no more. Signals are left to the application.
    std::optional<WindowEvent> PollEvent();

    /// Lets the player type. An input method shows its candidates beside the field, given in canvas units.
    void StartTextInput(const Rect& field);
    void StopTextInput();
    void SetKeepsScreenAwake(bool keepsAwake);

    float PixelsPerUnit() const { return CurrentViewport().PixelsPerUnit(); }

    /// Clears the picture and hands out what draws on it.
    Painter& BeginFrame();
    /// Shows the frame. It does not wait for the display: pacing is up to the caller.
    void Present();
    /// The next frame is shown in full, as after the window was uncovered.
    void ShowAgain();

    /// These read what has been drawn since BeginFrame, so they come before Present.
    Bitmap Capture();
    void SavePng(const std::filesystem::path& file);

private:
    void Open();
    void Close();
    void ShowIcon();
    Viewport CurrentViewport() const;
    /// From the desktop's points, of which each covers several pixels on a dense display, to canvas units.
    Affine PointsToCanvas() const;

    Options _options;
    bool _hasVideo = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Painter> _painter;
};

} // namespace Korvel::Engine
