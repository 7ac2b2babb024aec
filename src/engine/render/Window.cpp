/*
 * Opens a window through SDL, turns SDL's events into the game's own and shows the frames that a
 * painter draws. A window on the desktop is opened by the constructor, one off screen by the first
 * BeginFrame or Capture, and Close undoes either. Drawing is measured in the renderer's pixels
 * through CurrentViewport, while input comes in the desktop's points and goes through
 * PointsToCanvas.
 */
#include "engine/render/Window.h"

#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/Artwork.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"

namespace Korvel::Engine {

namespace {

/// Of the desktop's usable height, which leaves room for a title bar.
constexpr float OpeningHeightShare = 0.88f;
// Bounds the size picked from the desktop and, in Open, the window's minimum size: 162 by 288.
constexpr float SmallestScale = 0.15f;

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vector2 OpeningSize(const Window::Options& options) {
    if (options.Width > 0 && options.Height > 0)
        return ToVector(options.Width, options.Height);
    SDL_Rect desktop;
    if (options.Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return CanvasSize / 2;
    // A usable height of 1080 gives 1080 * 0.88 / 1920 = 0.495, so a window of about 535 by 950.
    // From a height of about 2182 on, the upper bound keeps it at the canvas's own size.
    return CanvasSize * std::clamp(desktop.h * OpeningHeightShare / CanvasSize.Y, SmallestScale, 1.0f);
}

/// With no display SDL quietly falls back on a driver that shows nothing, which only counts if it was asked for.
bool IsVideoInvisible() {
    // Call this only once video is set up: before that SDL gives null, from which no string_view
    // can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    using namespace WindowEvents;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
    case SDL_WINDOWEVENT_MINIMIZED: return MinimizedChanged{true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return MinimizedChanged{false};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Exposed{};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, const Affine& toCanvas) {
    using namespace WindowEvents;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        const Vector2 position = toCanvas * ToVector(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent(PointerDown{position}) : PointerUp{position};
    }
    case SDL_MOUSEMOTION: return PointerMoved{toCanvas * ToVector(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return WheelTurned{toCanvas * ToVector(event.wheel.mouseX, event.wheel.mouseY),
                           {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key.keysym))
            return KeyPressed{*key, event.key.repeat != 0};
        return std::nullopt;
    case SDL_TEXTINPUT: return TextTyped{event.text.text};
    case SDL_TEXTEDITING: return TextComposed{event.edit.text};
    case SDL_TEXTEDITING_EXT: {
        // SDL sends this in place of SDL_TEXTEDITING when a composition is too long for that
        // event's fixed buffer, and leaves the text for the receiver to free. The returned event
        // has its own string by the time the pointer frees it.
        const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
        return TextComposed{text.get()};
    }
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_QUIT: return CloseRequested{};
    default: return std::nullopt;
    }
}

} // namespace

Window::Window(Options options) : _options(std::move(options)) {
    if (!_options.Offscreen)
        Open();
}

Window::~Window() {
    Close();
}

void Window::Open() {
    // Formats the message before closing, as the reason may lie in SDL's error buffer, which the
    // calls in Close can overwrite. It closes here because no destructor runs when the constructor
    // throws.
    const auto fail = [this](std::string_view what, std::string_view reason) {
        const std::string message = fmt::format("{}: {}", what, reason);
        Close();
        throw DisplayError(message);
    };

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The override lets this win over SDL_VIDEODRIVER in the environment. The reset below comes
    // before the result is checked, so that the choice does not carry over to another window even
    // when video fails to start.
    if (_options.Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        fail("There is no display", "neither DISPLAY nor WAYLAND_DISPLAY is set");

    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_hasVideo)
        fail("There is no display", SDL_GetError());
    if (!_options.Offscreen && IsVideoInvisible())
        fail("There is no display", "the desktop does not answer");

    const Vector2 size = OpeningSize(_options);
    _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               RoundToInt(size.X), RoundToInt(size.Y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        fail("Cannot open a window", SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer)
        fail("Cannot draw in the window", SDL_GetError());
    _painter = std::make_unique<Painter>(*_renderer);
    _painter->SetRetained(_options.Retained);

    if (!_options.Offscreen) {
        const Vector2 smallest = CanvasSize * SmallestScale;
        SDL_SetWindowMinimumSize(_window, RoundToInt(smallest.X), RoundToInt(smallest.Y));
        // SDL can begin with text input switched on, which would report characters before
        // StartTextInput asks for them.
        SDL_StopTextInput();
        ShowIcon();
    }
}

void Window::ShowError(const std::string& title, const std::string& message) {
    const std::string_view driver = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy" || (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")))
        return;
    // Without a desktop that answers it fails at once, and standard error has the message already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

// Undoes Open in reverse, as the painter draws with the renderer and the renderer with the window.
// Each step checks what is there and clears it, so this works on a window opened halfway and does
// nothing the second time.
void Window::Close() {
    _painter.reset();
    if (_renderer)
        SDL_DestroyRenderer(std::exchange(_renderer, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    if (std::exchange(_hasVideo, false))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowIcon() {
    if (!_options.Icon)
        return;
    constexpr int Side = Artwork::IconSide;
    // The surface borrows these pixels rather than copying them, so they have to outlive it. SDL
    // keeps its own copy of the icon, which is why both can go at the end.
    std::vector<std::uint32_t> pixels = _options.Icon.Art().Rasterize({Side, Side}).StraightPixels();
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Side, Side, 32, Side * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

std::optional<WindowEvent> Window::PollEvent() {
    // Events that mean nothing to the game are skipped here, so an empty result means that the
    // queue is empty, not that an event was ignored.
    for (SDL_Event event; !_options.Offscreen && SDL_PollEvent(&event);) {
        if (std::optional<WindowEvent> translated = Translate(event, PointsToCanvas()))
            return translated;
    }
    return std::nullopt;
}

void Window::StartTextInput(const Rect& field) {
    if (_options.Offscreen)
        return;
    const Rect points = PointsToCanvas().Inverse().Bounds(field);
    const SDL_Rect area{RoundToInt(points.Min.X), RoundToInt(points.Min.Y), RoundToInt(points.Width()),
                        RoundToInt(points.Height())};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    if (!_options.Offscreen)
        SDL_StopTextInput();
}

void Window::SetKeepsScreenAwake(bool keepsAwake) {
    if (!_options.Offscreen)
        keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Viewport Window::CurrentViewport() const {
    if (!_renderer)
        return {OpeningSize(_options)};
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // At least one pixel each way, also when the size could not be read, keeps the scale above
    // zero so that the mapping can be inverted.
    return {ToVector(std::max(width, 1), std::max(height, 1))};
}

// Treats points as if they were pixels, which cancels the display's density. In a window of 540 by
// 960 points the scale is 0.5 and the middle is at (270, 480), so the point (0, 0) becomes (-540,
// 960) on the canvas.
Affine Window::PointsToCanvas() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return Viewport{ToVector(width, height)}.CanvasToPixels().Inverse();
}

Painter& Window::BeginFrame() {
    if (!_painter)
        Open();
    _painter->Begin(CurrentViewport());
    return *_painter;
}

void Window::Present() {
    if (!_painter)
        return;
    if (_painter->IsRetained()) {
        if (!_painter->Compose())
            return;
    } else {
        _painter->Flush();
    }
    SDL_RenderPresent(_renderer);
}

void Window::ShowAgain() {
    if (_painter)
        _painter->ShowAgain();
}

Bitmap Window::Capture() {
    if (!_painter)
        BeginFrame();
    _painter->Flush();
    const Vector2 size = CurrentViewport().PixelSize;
    Bitmap picture(RoundToInt(size.X), RoundToInt(size.Y));
    SDL_SetRenderTarget(_renderer, _painter->Picture());
    const int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.Pixels().data(),
                                          picture.Width() * 4);
    // Drawing goes back to the window before the result is checked, so that a failed read does not
    // leave the picture as the target.
    SDL_SetRenderTarget(_renderer, nullptr);
    if (read != 0)
        throw DisplayError(fmt::format("Cannot read the picture: {}", SDL_GetError()));
    // Keeps the colours but makes every pixel opaque, whatever alpha was left in the target:
    // 0x00336699 becomes 0xff336699.
    for (std::uint32_t& pixel : picture.Pixels())
        pixel |= 0xff000000;
    return picture;
}

void Window::SavePng(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

} // namespace Korvel::Engine
