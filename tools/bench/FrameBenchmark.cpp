/*
 * Measures what an engine frame costs on a board of 7 by 9 items, beside plain SDL copies. While
 * Board builds the scene, it records a quad, a texture with its pixel rectangle, for each picture
 * it adds. One benchmark alternates an engine step with a replay of those quads and reports both
 * averages and their ratio. The other steps a board without tweens and counts the arranging,
 * rasterising and presenting that still happens.
 */
#include <deque>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Timing.h"
#include "engine/animation/Tween.h"
#include "engine/core/Frame.h"
#include "engine/render/Artwork.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel::Engine {
namespace {

constexpr int Columns = 7;
constexpr int Rows = 9;
constexpr int LabelCount = 40;
constexpr int TweenCount = 20;
constexpr Vector2 CellSize{140, 140};
constexpr std::array Icons{"🍳", "🥚", "🥞", "☕", "🥐", "🌷", "🍰", "🔨", "🌱", "🎁", "🫖"};

/// A full board drawn by the engine, and the same quads listed for drawing with SDL alone, in one window.
class Board : public Object {
public:
    explicit Board(int tweenCount) : _painter(_window.BeginFrame()) {
        for (int index = 0; index < Columns * Rows; ++index) {
            // Centres the grid on zero: index 0 gives (-3, -4), which is an offset of (-420,
            // -560), and index 62 gives (3, 4).
            const Vector2 cell{index % Columns - (Columns - 1) / 2.0f, index / Columns - (Rows - 1) / 2.0f};
            const Ref<Node> item = Scene::Root().AddChild("Item", Placement::Centered(CellSize, cell * CellSize));
            AddImage(*item, "⬜", Placement::Fill());
            AddImage(*item, Icons[index % Icons.size()], Placement::Fill(Insets::All(10)));
            AddImage(*item, "⚡", Placement::Docked(Anchor::BottomRight, {}, {45, 45}));
            if (index < LabelCount)
                AddLabel(*item, fmt::format("x{}", index + 1));
            if (index < tweenCount)
                Tween::Scale(*item, 1.1f, 0.5f).SetLoops(Tween::Endless, LoopType::Yoyo);
        }
        // Subscribed before the run below, since otherwise that run would draw nothing and the
        // labels' first drawing would fall into the timed frames.
        Frame::On(FramePhase::Draw).Subscribe(this, &Board::Draw);
        // Rasterising belongs to loading, not to the frames that are timed.
        _application.Run(0.1);
        Finish();
    }

    void RunEngineFrame() { _application.Step(); }

    void RunBareFrame() {
        SDL_Renderer* renderer = &_painter.Renderer();
        // The clip is state of the renderer that the engine's painter also uses, so a rectangle
        // left there would cut the copies below.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        for (const auto& [texture, place] : _quads)
            SDL_RenderCopyF(renderer, texture->Handle(), nullptr, &place);
        SDL_RenderPresent(renderer);
    }

    // Called inside both timed blocks of the busy benchmark, so that each loop pays for its own
    // rendering.
    void Finish() { WaitForRenderer(_painter.Renderer()); }

    int Rasterizations() const { return _painter.Textures().Rasterizations(); }
    int Presentations() const { return _presentations; }

private:
    void AddImage(Node& item, const Sprite& sprite, const Placement& placement) {
        const Ref<Node> layer = item.AddChild("Layer", placement);
        layer->Add<Image>(sprite);
        AddQuad(_painter.TextureOf({}, sprite, layer->Size()), layer->Bounds());
    }

    void AddLabel(Node& item, const std::string& text) {
        const TextStyle style{.Size = 36, .Outline = 4};
        const Ref<Node> label = item.AddChild("Label", Placement::Docked(Anchor::TopLeft, {}, {90, 50}));
        label->Add<Text>(text, style);

        // What a texture shows makes no difference to its cost, so any picture of the label's size will do.
        const Vector2 size = TextLayout::Measure(text, style) + Vector2{style.Outline, style.Outline} * 2;
        _labelTextures.emplace_back(_painter.Renderer(), Sprite("🔢").Art().Rasterize(size * _painter.PixelsPerUnit()));
        AddQuad(_labelTextures.back(), Rect::Around(label->Bounds().Center(), size));
    }

    // Converts to pixels once, while the board is built, so that the bare loop only copies. The
    // texture is kept by address and must outlive the quad.
    void AddQuad(const Texture& texture, const Rect& onCanvas) {
        const Rect pixels = _painter.CanvasToPixels().Bounds(onCanvas);
        _quads.push_back({&texture, {pixels.Min.X, pixels.Min.Y, pixels.Width(), pixels.Height()}});
    }

    void Draw() {
        if (!Frame::TakeRedrawRequest())
            return;
        Canvas::Draw(_window.BeginFrame());
        _window.Present();
        ++_presentations;
    }

    // The order matters: _painter is bound to what _window.BeginFrame() returns, so the window
    // comes first, and destruction in reverse releases the label textures before the window.
    Application _application;
    Window _window{{.Offscreen = true}};
    Painter& _painter;
    // A deque, because _quads points at its elements: emplace_back leaves their addresses alone,
    // where a growing vector would move them.
    std::deque<Texture> _labelTextures;
    std::vector<std::pair<const Texture*, SDL_FRect>> _quads;
    int _presentations = 0;
};

/// The two loops take turns, so that whatever else the machine does weighs on both alike.
void BusyFrame(benchmark::State& state) {
    Board board(TweenCount);
    const int rasterizations = board.Rasterizations();
    double engine = 0;
    double bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        engine += MillisecondsOf([&] {
            board.RunEngineFrame();
            board.Finish();
        });
        bare += MillisecondsOf([&] {
            board.RunBareFrame();
            board.Finish();
        });
    }
    state.counters["engine_ms"] = engine / state.iterations();
    state.counters["bare_ms"] = bare / state.iterations();
    state.counters["ratio"] = engine / bare;
    state.counters["rasterised"] = board.Rasterizations() - rasterizations;
}
// An iteration holds both loops, so the time that the library itself reports covers the two
// together, and only the counters tell them apart.
BENCHMARK(BusyFrame)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

void UnchangedFrame(benchmark::State& state) {
    Board board(0);
    const int arrangements = Layout::ArrangeCount();
    const int rasterizations = board.Rasterizations();
    const int presentations = board.Presentations();
    for ([[maybe_unused]] auto iteration : state)
        board.RunEngineFrame();
    // These are totals over the run, not averages: one presentation in each of 1000 steps would
    // read as 1000.
    state.counters["arranged"] = Layout::ArrangeCount() - arrangements;
    state.counters["rasterised"] = board.Rasterizations() - rasterizations;
    state.counters["presented"] = board.Presentations() - presentations;
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Korvel::Engine
