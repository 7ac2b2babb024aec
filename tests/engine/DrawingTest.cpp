#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "engine/animation/Particles.h"
#include "engine/animation/ShowHide.h"
#include "engine/core/Assets.h"
#include "engine/core/LogHook.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DimOverlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageShapes.h"
#include "engine/ui/Text.h"

namespace Korvel::Engine {
namespace {

constexpr Color White;
constexpr Color Red = Color::Hex(0xff0000);

/// Draws a white canvas in a window that is too wide for it.
class DrawingTest : public testing::Test {
protected:
    static constexpr Viewport View{{400, 480}};

    DrawingTest() { Scene::Root().AddChild("Paper", Placement::Fill())->Add<Image>(White); }

    static Ref<Node> Box(Vector2 size, Vector2 position = {}) {
        return Scene::Root().AddChild("Box", Placement::Centered(size, position));
    }

    /// A board's worth of tiles, 7 by 9, each of a colour of its own.
    static std::vector<Ref<Node>> Tiles() {
        std::vector<Ref<Node>> tiles;
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 7; ++column) {
                tiles.push_back(Box({120, 120}, {(column - 3) * 140.0f, (row - 4) * 140.0f}));
                tiles.back()->Add<Image>(Color::Hex(0x204060 + 0x100000 * row + 0x1000 * column));
            }
        }
        return tiles;
    }

    /// Square pictures piece0, piece1... of one colour, as the art.
    static void WritePieces(const TemporaryFolder& art, int count) {
        for (int number = 0; number < count; ++number) {
            std::ofstream(art.Path / ("piece" + std::to_string(number) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                << R"(<rect width="100" height="100" fill="#3080c0"/></svg>)";
        }
        Assets::Overlay("art", art.Path);
    }
    static void PreloadPieces(int first, int end) {
        for (int number = first; number < end; ++number)
            Sprite("piece" + std::to_string(number)).Preload({1000, 1000});
    }

    Painter& Draw() {
        Painter& painter = _window.BeginFrame();
        Canvas::Draw(painter);
        return painter;
    }

    Color ColorAt(Vector2 point) {
        Draw();
        const Vector2 pixel = View.CanvasToPixels() * point;
        return _window.Capture().At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }

    Application _application;
    Window _window{{.Width = 400, .Height = 480, .Offscreen = true}};
};

TEST_F(DrawingTest, KeepsWithinTheCanvasAndTheClip) {
    const Ref<Node> frame = Box({5000, 200}, {0, 400});
    frame->SetClipsChildren(true);
    frame->AddChild("Large", Placement::Centered({5000, 5000}))->Add<Image>(Red);
    EXPECT_EQ(ColorAt({520, 400}), Red);
    EXPECT_NE(ColorAt({560, 400}), Red);
    EXPECT_EQ(ColorAt({0, 280}), White);
    EXPECT_EQ(ColorAt({0, -400}), White);
}

TEST_F(DrawingTest, FillsAnImageFromTheRightPlace) {
    const Ref<Image> image = Box({400, 400})->Add<Image>(Red);
    const std::tuple<FillDirection, float, Vector2, Vector2> cases[] = {
        {FillDirection::Rightwards, 0.25f, {-120, 0}, {-80, 0}},
        {FillDirection::Leftwards, 0.25f, {120, 0}, {80, 0}},
        {FillDirection::Upwards, 0.25f, {0, -120}, {0, -80}},
        {FillDirection::Downwards, 0.25f, {0, 120}, {0, 80}},
        {FillDirection::Clockwise, 0.125f, {50, 150}, {150, 50}},
        {FillDirection::Clockwise, 0.875f, {-150, 50}, {-50, 150}},
        {FillDirection::CounterClockwise, 0.625f, {50, -150}, {150, -50}},
    };
    for (const auto& [direction, amount, inside, outside] : cases) {
        image->SetFillDirection(direction);
        image->SetFillAmount(amount);
        EXPECT_EQ(ColorAt(inside), Red) << static_cast<int>(direction);
        EXPECT_EQ(ColorAt(outside), White) << static_cast<int>(direction);
    }
}

TEST_F(DrawingTest, TheHoleOfAnOverlayIsClearAndLetsThePointerThrough) {
    const Ref<Node> hole = Box({400, 400}, {100, 300});
    const Ref<Node> overlay = Scene::Root().AddChild("Overlay", Placement::Fill());
    overlay->Add<DimOverlay>({.Hole = hole, .CornerRadius = 200});

    EXPECT_EQ(ColorAt({100, 480}), White);
    EXPECT_FALSE(Canvas::HitTest({100, 480}));
    for (const Vector2 dimmed : {Vector2{295, 495}, Vector2{-530, -950}}) {
        EXPECT_NEAR(ColorAt(dimmed).R, 0.35f, 0.02f);
        EXPECT_EQ(Canvas::HitTest(dimmed), overlay);
    }
    hole->SetActive(false);
    EXPECT_EQ(Canvas::HitTest({100, 300}), overlay);
}

TEST_F(DrawingTest, GrowingAndFadingRasteriseOnlyAFewTimes) {
    const Ref<Node> popup = Box({300, 300});
    popup->Add<Image>("🍳");
    const Ref<Text> label = popup->Add<Text>("Hello");
    for (float scale = 0.02f; scale < 1.2f; scale += 0.02f) {
        popup->SetScale(scale);
        label->SetColor(Red.WithAlpha(Clamp01(scale)));
        Draw();
    }
    EXPECT_LE(Draw().Textures().Rasterizations(), 6);
}

TEST_F(DrawingTest, APreloadedSpriteIsReadyWhenItShows) {
    Sprite("🍳").Preload({200, 200});
    EXPECT_EQ(Draw().Textures().Rasterizations(), 1);
    Box({200, 200})->Add<Image>("🍳");
    EXPECT_EQ(Draw().Textures().Rasterizations(), 1);
}

TEST_F(DrawingTest, AWarmedSpriteIsReadyWhenItShowsAndTheFramesWentOnMeanwhile) {
    Sprite("maps/Entrance/lamp").Warm({264, 288});
    Sprite("🍳").Warm({200, 200});
    // The lamp is rasterised on another thread, and the emoji waits behind it, so the first frame rasterises nothing.
    ASSERT_EQ(Draw().Textures().Rasterizations(), 0);
    int frames = 0;
    while (Draw().Textures().Rasterizations() < 2 && frames++ < 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Draw().Textures().Rasterizations(), 2);
    Box({264, 288}, {-200, 0})->Add<Image>("maps/Entrance/lamp");
    Box({200, 200}, {200, 0})->Add<Image>("🍳");
    EXPECT_EQ(Draw().Textures().Rasterizations(), 2);
}

/// An effect warms its sprites as it is made, since most are made long before they play. One that plays as it is made
/// is drawn in that frame, before the warming reaches its sprites: each kind of particle came out blank there, once the
/// first one missing had spent the frame's allowance, so that a burst lost its first frames.
TEST_F(DrawingTest, AnEffectThatPlaysAsItIsMadeShowsAllItsParticlesInItsFirstFrame) {
    // Spent by the first texture missing, so that whatever else a frame rasterises itself comes as a stand-in.
    _window.BeginFrame().Textures().SetAllowance(std::chrono::microseconds(1));
    std::vector<Emitter> emitters;
    for (const char* sprite : {"effects/ring", "effects/star", "effects/sparkle", "effects/drop"})
        emitters.push_back({.Sprite = sprite, .Burst = 5, .Area = {100, 100}, .Life = {5}, .Size = {150}});
    Box({200, 200})->Add<Particles>(Particles::Wiring{.Emitters = emitters})->Play();
    const TextureCache& textures = Draw().Textures();
    EXPECT_EQ(textures.StandIns(), 0);
    EXPECT_EQ(textures.Rasterizations(), 4);
}

/// What the other thread throws comes back to this one, which logs it and goes on with the sprites that wait.
TEST_F(DrawingTest, APictureThatFailsOnTheOtherThreadIsReportedAndTheNextIsStillWarmed) {
    const TemporaryFolder art;
    std::ofstream(art.Path / "unclosed.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect)";
    Assets::Overlay("art", art.Path);
    std::vector<std::string> exceptions;
    Log::Received().Subscribe(&Scene::Root(), [&](const LogEntry& entry) {
        if (entry.Type == LogType::Exception)
            exceptions.push_back(entry.Message);
    });

    Sprite("unclosed").Warm({10, 10});
    Sprite("maps/Entrance/lamp").Warm({264, 288});
    int frames = 0;
    while (Draw().Textures().Rasterizations() < 1 && frames++ < 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Draw().Textures().Rasterizations(), 1);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("art/unclosed.svg is malformed"), std::string::npos) << exceptions[0];
}

/// A hidden popup is drawn unseen, as it will rest, in the frames of a window in which nothing else happens, and its
/// first opening then rasterises nothing, growing from 0.6 as a popup does, and looks as it would have without.
TEST_F(DrawingTest, AWarmedPopupOpensWithoutRasterisingAndLooksAsItWouldHave) {
    const auto build = [&] {
        const Ref<Node> popup = Scene::Root().AddChild("Popup", Placement::Fill());
        const Ref<Node> panel = popup->AddChild("Panel", Placement::Centered({600, 400}));
        panel->AddChild("Picture", Placement::Centered({200, 200}, {-150, 0}))->Add<Image>("🍳");
        panel->AddChild("Label", Placement::Centered({300, 100}, {150, 0}))
            ->Add<Text>("Hello", TextStyle{.Size = 60, .Outline = 6});
        const Ref<ShowHide> view = popup->Add<ShowHide>({.Elements = {{panel, Motion::Pop(0.6f)}}});
        _application.Step();
        return view;
    };
    const auto open = [&](ShowHide& view, Window& window) {
        view.Show();
        for (int frame = 0; frame < 40; ++frame) {
            _application.Step();
            Canvas::Draw(window.BeginFrame());
        }
    };

    const Ref<ShowHide> view = build();
    _window.BeginFrame().Textures().SetAllowance(std::chrono::milliseconds{2});
    view->WarmAhead();
    // It waits for a second of frames that rasterise nothing, then takes a few more.
    for (int frame = 0; frame < 100 && Canvas::IsWarming(); ++frame) {
        _application.Step();
        Draw();
    }
    ASSERT_FALSE(Canvas::IsWarming());
    const int warmed = Draw().Textures().Rasterizations();
    EXPECT_EQ(warmed, 2);
    open(*view, _window);
    EXPECT_EQ(Draw().Textures().Rasterizations(), warmed);
    Bitmap shown = _window.Capture();

    Window fresh{{.Width = 400, .Height = 480, .Offscreen = true}};
    view->Hide(true);
    open(*view, fresh);
    EXPECT_GT(fresh.BeginFrame().Textures().Rasterizations(), warmed) << "Growing rasterised once as warming did";
    Canvas::Draw(fresh.BeginFrame());
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), fresh.Capture().Pixels()));
}

/// What is warmed is drawn to the textures alone: no frame shows any of it before it opens.
TEST_F(DrawingTest, NothingThatIsWarmedShows) {
    const Ref<Node> popup = Scene::Root().AddChild("Popup", Placement::Fill());
    popup->AddChild("Plate", Placement::Centered({300, 300}))->Add<Image>(Red);
    popup->AddChild("Picture", Placement::Centered({200, 200}))->Add<Image>("🍳");
    popup->SetActive(false);
    _application.Step();
    Painter& painter = _window.BeginFrame();
    painter.Textures().SetAllowance(std::chrono::milliseconds{2});
    const int before = painter.Textures().Rasterizations();
    Canvas::Warm(popup);
    for (int frame = 0; frame < 100 && Canvas::IsWarming(); ++frame) {
        _application.Step();
        ASSERT_EQ(ColorAt({0, 120}), White) << frame;
    }
    ASSERT_FALSE(Canvas::IsWarming());
    EXPECT_GT(painter.Textures().Rasterizations(), before);
}

/// Stands for a text that is shaped before its texture is found missing: a millisecond, whatever the allowance.
class Slow : public Graphic {
public:
    explicit Slow(int& draws) : _draws(draws) {}

    void Draw(Painter&, const DrawState&) override {
        ++_draws;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }

private:
    int& _draws;
};

/// Warming drew the whole of a node in one frame unless a texture was found missing after the allowance, so that the
/// language popup's names, shaped and then given stand-ins, took a frame of the home screen 11 ms. It keeps to the
/// allowance in all that it does, and the next frame goes on where it stopped.
TEST_F(DrawingTest, WarmingKeepsToTheFramesAllowanceAndGoesOnWhereItStopped) {
    constexpr int Parts = 12;
    std::vector<int> draws(Parts);
    const Ref<Node> popup = Scene::Root().AddChild("Popup", Placement::Fill());
    for (int& count : draws)
        popup->AddChild("Part", Placement::Centered({100, 100}))->Add<Slow>(count);
    popup->SetActive(false);
    _application.Step();
    _window.BeginFrame().Textures().SetAllowance(std::chrono::milliseconds{2});
    Canvas::Warm(popup);

    const auto drawn = [&] { return std::accumulate(draws.begin(), draws.end(), 0); };
    int most = 0;
    for (int frame = 0; frame < 200 && Canvas::IsWarming(); ++frame) {
        const int before = drawn();
        _application.Step();
        Draw();
        most = std::max(most, drawn() - before);
    }
    EXPECT_FALSE(Canvas::IsWarming());
    EXPECT_LE(most, 3) << "each part takes a millisecond of the two";
    EXPECT_EQ(draws, std::vector<int>(Parts, 1)) << "each part is drawn once";
}

TEST_F(DrawingTest, ForgetsOldTexturesButNotThoseInUse) {
    constexpr std::size_t Budget = 200'000;
    Box({128, 128})->Add<Image>("🍳");
    const Ref<Text> timer = Box({300, 100})->Add<Text>();
    Draw().Textures().SetBudget(Budget);
    for (int second = 0; second < 50; ++second) {
        timer->SetText(std::to_string(second));
        Draw();
    }
    EXPECT_LE(Draw().Textures().Bytes(), Budget);
    EXPECT_EQ(Draw().Textures().Rasterizations(), 51);
}

/// A room that is made preloads its pictures in all their states, and the frame's start rasterises them all. What the
/// screen no longer shows makes room for them as they come; what it shows stays.
TEST_F(DrawingTest, PreloadedPicturesTakeTheRoomOfThoseNoLongerShown) {
    constexpr int Pictures = 12;
    constexpr std::size_t Budget = 2 << 20;
    const TemporaryFolder art;
    WritePieces(art, 2 * Pictures);
    const auto preloadRoom = [&](int first) { PreloadPieces(first, first + Pictures); };
    Box({200, 200})->Add<Image>("🍳");
    Painter& painter = Draw();
    painter.Textures().SetBudget(Budget);
    const std::size_t shownBytes = painter.Textures().Bytes();

    // The first room's pictures are more than the budget, and the frames after them trim them to it once unused.
    preloadRoom(0);
    const std::size_t firstRoomBytes = Draw().Textures().Bytes() - shownBytes;
    ASSERT_GT(firstRoomBytes, Budget);
    for (int frame = 0; frame < 3; ++frame)
        Draw();
    ASSERT_GT(Draw().Textures().Bytes(), Budget / 2) << "the first room's pictures left too soon to be in the way";

    preloadRoom(Pictures);
    // As much as the first room, and a picture that comes before the last of the old ones is forgotten.
    EXPECT_LE(Draw().Textures().Bytes(), shownBytes + firstRoomBytes + firstRoomBytes / Pictures)
        << "the two rooms were held side by side";
    EXPECT_EQ(Draw().Textures().Rasterizations(), 1 + 2 * Pictures) << "what shows is rasterised once";
}

/// Pictures that were rasterised a while ago and shown since by no frame, as a room's art warmed ahead, are preloaded
/// again beside new ones. Making room for the new ones must not forget those that the same frame preloads too.
TEST_F(DrawingTest, MakingRoomForPreloadsKeepsThosePreloadedBesideThem) {
    constexpr int Pictures = 12;
    const TemporaryFolder art;
    WritePieces(art, 2 * Pictures);
    Box({200, 200})->Add<Image>("🍳");
    const std::size_t shownBytes = Draw().Textures().Bytes();
    PreloadPieces(0, Pictures);
    const std::size_t heldBytes = Draw().Textures().Bytes() - shownBytes;
    Painter& painter = Draw();
    // Room for those held and half as many more.
    painter.Textures().SetBudget(shownBytes + heldBytes * 3 / 2);
    for (int frame = 0; frame < 3; ++frame)
        Draw();
    ASSERT_EQ(Draw().Textures().Rasterizations(), 1 + Pictures);

    PreloadPieces(0, 2 * Pictures);
    EXPECT_EQ(Draw().Textures().Rasterizations(), 1 + 2 * Pictures) << "each picture is rasterised once";
}

/// Draws frames until the warming is done, a pause apart, and gives the most pixels that one of them handed over.
std::size_t MostHandedOverInAFrame(Window& window, Painter& painter, int frames, std::chrono::milliseconds pause) {
    std::size_t uploaded = TextureCache::UploadedPixels();
    std::size_t most = 0;
    for (int frame = 0; frame < frames && painter.IsWarming(); ++frame) {
        window.BeginFrame();
        Canvas::Draw(painter);
        most = std::max(most, TextureCache::UploadedPixels() - uploaded);
        uploaded = TextureCache::UploadedPixels();
        std::this_thread::sleep_for(pause);
    }
    EXPECT_FALSE(painter.IsWarming());
    return most;
}

/// A sprite warmed on the other thread was handed to the renderer whole in the frame that took it in, which made its
/// texture and worked out its straight pixels there: each of the room's walls took 4 to 5 ms of a frame of the launch.
/// While frames are rationed it goes a band of rows a frame, and shows as it would have, rasterised where it shows.
TEST(WarmedUploadTest, ALargeWarmedSpriteGoesToTheRendererAFewRowsAFrameAndShowsAsItWouldHave) {
    constexpr Vector2 Size{990, 1080};
    const auto show = [&](bool warms, std::size_t& most) {
        Application application;
        Window window{{.Width = 1080, .Height = 1920, .Offscreen = true}};
        Scene::Root().AddChild("Paper", Placement::Fill())->Add<Image>(White);
        Painter& painter = window.BeginFrame();
        painter.Textures().SetAllowance(std::chrono::milliseconds{2});
        if (warms)
            Sprite("maps/Entrance/lamp").Warm(Size);
        most = MostHandedOverInAFrame(window, painter, 2000, std::chrono::milliseconds(1));
        const int warmed = painter.Textures().Rasterizations();
        Scene::Root().AddChild("Lamp", Placement::Centered(Size))->Add<Image>("maps/Entrance/lamp");
        window.BeginFrame();
        Canvas::Draw(painter);
        EXPECT_EQ(painter.Textures().Rasterizations(), warms ? warmed : warmed + 1);
        Bitmap picture = window.Capture();
        return std::vector<std::uint32_t>(picture.Pixels().begin(), picture.Pixels().end());
    };
    std::size_t most = 0;
    const std::vector<std::uint32_t> warmed = show(true, most);
    EXPECT_LT(most, static_cast<std::size_t>(Size.X * Size.Y / 3))
        << "of its 1,216,512 pixels, at the next step of detail";
    EXPECT_GT(most, 0u);
    std::size_t none = 0;
    EXPECT_TRUE(warmed == show(false, none)) << "the same to the pixel";
}

/// The frame that handed over the last rows of one sprite took in the next as well, and handed over its first rows:
/// nearly two bands and a new texture in one frame. The next is taken in by the frame after.
TEST(WarmedUploadTest, TheFrameThatEndsOneWarmedSpriteDoesNotBeginTheNext) {
    Application application;
    Window window{{.Width = 1080, .Height = 1920, .Offscreen = true}};
    Scene::Root().AddChild("Paper", Placement::Fill())->Add<Image>(White);
    Painter& painter = window.BeginFrame();
    painter.Textures().SetAllowance(std::chrono::milliseconds{2});
    // The smaller one is rasterised on the other thread while the larger one is handed over.
    Sprite("maps/Entrance/lamp").Warm({990, 1080});
    Sprite("maps/Entrance/lamp").Warm({400, 440});
    const std::size_t most = MostHandedOverInAFrame(window, painter, 400, std::chrono::milliseconds(40));
    EXPECT_EQ(painter.Textures().Rasterizations(), 2) << "the lamp at two sizes";
    EXPECT_LE(most, std::size_t{1} << 18) << "a band of rows";
}

/// A frame that shows a sprite while it is being handed over takes the rest of its rows at once, rather than showing
/// what it has so far or rasterising it again, and it looks as it would have.
TEST(WarmedUploadTest, ASpriteShownWhileItIsHandedOverIsHandedOverWholeAndLooksAsItWouldHave) {
    constexpr Vector2 Size{990, 1080};
    const auto show = [&](bool warms) {
        Application application;
        Window window{{.Width = 1080, .Height = 1920, .Offscreen = true}};
        Scene::Root().AddChild("Paper", Placement::Fill())->Add<Image>(White);
        Painter& painter = window.BeginFrame();
        painter.Textures().SetAllowance(std::chrono::milliseconds{2});
        const std::size_t start = TextureCache::UploadedPixels();
        if (warms) {
            Sprite("maps/Entrance/lamp").Warm(Size);
            for (int frame = 0; frame < 2000 && TextureCache::UploadedPixels() - start < 100'000; ++frame) {
                window.BeginFrame();
                Canvas::Draw(painter);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_TRUE(painter.IsWarming()) << "some of its rows are still to come";
        }
        const int before = painter.Textures().Rasterizations();
        Scene::Root().AddChild("Lamp", Placement::Centered(Size))->Add<Image>("maps/Entrance/lamp");
        window.BeginFrame();
        Canvas::Draw(painter);
        EXPECT_FALSE(painter.IsWarming());
        EXPECT_EQ(painter.Textures().Rasterizations(), before + 1);
        EXPECT_EQ(painter.Textures().StandIns(), 0);
        EXPECT_EQ(TextureCache::UploadedPixels() - start, 1'216'512u) << "each row once, at the next step of detail";
        Bitmap picture = window.Capture();
        return std::vector<std::uint32_t>(picture.Pixels().begin(), picture.Pixels().end());
    };
    const std::vector<std::uint32_t> handedOver = show(true);
    EXPECT_TRUE(handedOver == show(false)) << "the same to the pixel";
}

/// The largest window that the game opens, where twenty screens of textures would take 166 MB: page after page of new
/// pictures, as a long session brings them, keeps the textures within what the game's memory can spare.
TEST(TextureBudgetTest, ALargeWindowKeepsItsTexturesWithinTheLargestBudget) {
    Application application;
    Window window{{.Width = 1080, .Height = 1920, .Offscreen = true}};
    const Ref<Text> page = Scene::Root().AddChild("Page", Placement::Fill())->Add<Text>("", TextStyle{.Size = 150});
    std::size_t pageBytes = 0;
    std::size_t most = 0;
    for (int number = 0; number < 30; ++number) {
        std::string words;
        for (int word = 0; word < 40; ++word)
            words += std::to_string(number * 100 + word) + " ";
        page->SetText(words);
        Painter& painter = window.BeginFrame();
        const std::size_t before = painter.Textures().Bytes();
        Canvas::Draw(painter);
        pageBytes = std::max(pageBytes, painter.Textures().Bytes() - before);
        most = std::max(most, painter.Textures().Bytes());
    }
    // A frame may go over by what it rasterises itself, which the start of the next one trims.
    EXPECT_LE(most, Painter::LargestTextureBudget + pageBytes);
    EXPECT_GT(most, Painter::LargestTextureBudget / 2) << "the pages are too small to reach the bound";
}

long ResidentKilobytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * (getpagesize() / 1024);
}

/// A software renderer can take tens of megabytes in small blocks during a frame and free them at its end, while blocks
/// made meanwhile and kept lie above them on the heap. The frames that follow give that memory back, though no texture
/// was forgotten.
TEST(FreedMemoryTest, TheFramesThatFollowGiveBackWhatOneFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
    Application application;
    Window window{{.Width = 400, .Height = 480, .Offscreen = true}};
    window.BeginFrame();
    constexpr int Blocks = 640;
    std::vector<std::vector<char>> passing;
    std::vector<std::vector<char>> kept;
    for (int block = 0; block < Blocks; ++block) {
        passing.emplace_back(64 << 10, 'x');
        kept.emplace_back(512, 'x');
    }
    const long before = ResidentKilobytes();
    passing.clear();
    for (int frame = 0; frame < 16; ++frame)
        window.BeginFrame();
    // 40 MB were freed, in holes of 64 kB: all but a page of each lies on whole pages that can be given back.
    EXPECT_LT(ResidentKilobytes(), before - 30 * 1024);
}

/// A window that keeps its picture, and beside it one that draws each frame whole, to compare them. A picture that is
/// kept is drawn into a texture, whose edges may fall a pixel apart from the window's, so both keep theirs.
struct KeptAndWhole {
    /// Too wide for the canvas, unless told otherwise.
    explicit KeptAndWhole(int width = 400, int height = 480)
        : Kept({.Width = width, .Height = height, .Offscreen = true, .Retained = true}),
          Whole({.Width = width, .Height = height, .Offscreen = true, .Retained = true}) {}

    Window Kept;
    Window Whole;

    /// Draws and shows a frame in the window that keeps its picture: the triangles that it drew again.
    std::size_t Present() {
        Painter& painter = Kept.BeginFrame();
        Canvas::Draw(painter);
        Kept.Present();
        return painter.RedrawnTriangles();
    }

    /// Whether the kept picture shows what a frame drawn whole shows.
    bool IsAsDrawnWhole() {
        Painter& whole = Whole.BeginFrame();
        whole.SetRetained(true);
        Canvas::Draw(whole);
        Whole.Present();
        Bitmap shown = Kept.Capture();
        return std::ranges::equal(shown.Pixels(), Whole.Capture().Pixels());
    }
};

TEST_F(DrawingTest, AKeptPictureRedrawsWhatChangedAndShowsNothingWhenNothingDid) {
    KeptAndWhole windows;
    const Ref<Node> box = Box({200, 200}, {-200, 0});
    box->Add<Image>(Red);
    Box({100, 100}, {300, 600})->Add<Image>(Color::Hex(0x00ff00));
    const auto isAsDrawnWhole = [&] {
        windows.Present();
        return windows.IsAsDrawnWhole();
    };
    Canvas::Draw(windows.Kept.BeginFrame());
    if (!windows.Kept.BeginFrame().IsRetained())
        GTEST_SKIP() << "this renderer cannot keep a picture";
    windows.Kept.Present();

    box->SetPosition({150, -300});
    box->SetRotation(30);
    EXPECT_TRUE(isAsDrawnWhole());
    box->Destroy();
    _application.Step();
    EXPECT_TRUE(isAsDrawnWhole());
    Draw();
    Bitmap plain = _window.Capture();
    Bitmap shown = windows.Kept.Capture();
    const auto differs = [&](std::size_t index) { return plain.Pixels()[index] != shown.Pixels()[index]; };
    EXPECT_LT(std::ranges::count_if(std::views::iota(std::size_t{0}, plain.Pixels().size()), differs), 200);

    Painter& painter = windows.Kept.BeginFrame();
    Canvas::Draw(painter);
    EXPECT_FALSE(painter.Compose());
}

/// A popup's dim covers the whole canvas and fades in while the panel grows: each frame of it draws again only the dim
/// and what lies above it, over a picture of what lies beneath, and shows what a frame drawn whole shows.
TEST_F(DrawingTest, AFadingDimOverAKeptPictureRedrawsOnlyWhatLiesAboveIt) {
    KeptAndWhole windows;
    const std::vector<Ref<Node>> tiles = Tiles();
    if (!windows.Kept.BeginFrame().IsRetained())
        GTEST_SKIP() << "this renderer cannot keep a picture";
    const std::size_t scene = windows.Present();
    ASSERT_GE(scene, 2u + 63 * 2);

    const Ref<Node> popup = Scene::Root().AddChild("Popup", Placement::Fill());
    const Ref<Node> dim = popup->AddChild("Dim", Placement::Fill());
    dim->Add<Image>(Color{0, 0, 0, 0.66f});
    const Ref<Node> panel = popup->AddChild("Panel", Placement::Centered({600, 400}));
    panel->Add<Image>(Red);
    for (const float shown : {0.1f, 0.4f, 0.7f, 1.0f}) {
        dim->SetAlpha(shown);
        panel->SetScale(shown);
        EXPECT_LT(windows.Present(), scene / 10) << shown;
        EXPECT_TRUE(windows.IsAsDrawnWhole()) << shown;
    }

    // What lies beneath still shows through as it changes, and is all there once the popup has gone.
    tiles[24]->SetPosition({40, 30});
    EXPECT_LT(windows.Present(), scene / 4);
    EXPECT_TRUE(windows.IsAsDrawnWhole());
    popup->Destroy();
    _application.Step();
    windows.Present();
    EXPECT_TRUE(windows.IsAsDrawnWhole());
}

/// The shop's page fills the canvas below the top bar and fades in whole, its goods with it: each frame of that drew the
/// scene beneath it again, and now draws only the page and what lies on it, over a picture of what lies beneath. In the
/// first frame, in which the page comes beneath the top bar, the picture of what lies beneath it was drawn whole too,
/// and in the last, in which it hides the scene, all of the scene where the top bar changed as well.
TEST_F(DrawingTest, APageFadingInOverMostOfAKeptPictureRedrawsOnlyWhatLiesOnIt) {
    KeptAndWhole windows;
    Tiles();
    const Ref<Node> page = Scene::Root().AddChild("Page", Placement::Fill({.Top = 190}));
    page->Add<Image>(Color::Hex(0xf3dcb2));
    for (int row = 0; row < 3; ++row)
        page->AddChild("Goods", Placement::Centered({300, 300}, {0, (row - 1) * 400.0f}))->Add<Image>("🍳");
    page->SetAlpha(0);
    // A picture, as the top bar's plate is, and so a batch apart from the tiles', and a fascia that fades in over it.
    Scene::Root().AddChild("TopBar", Placement::Band(Anchor::Top, 190))->Add<Image>("🍳");
    const Ref<Node> fascia = Scene::Root().AddChild("Fascia", Placement::Band(Anchor::Top, 190));
    fascia->Add<Image>(Color::Hex(0x6b4226));
    fascia->SetAlpha(0);
    if (!windows.Kept.BeginFrame().IsRetained())
        GTEST_SKIP() << "this renderer cannot keep a picture";
    const std::size_t scene = windows.Present();
    ASSERT_GE(scene, 2u + 63 * 2);

    // At rest the page is opaque, and the frame in which it becomes so draws nothing that it hides, though the top
    // bar changes too.
    for (const float shown : {0.1f, 0.4f, 0.7f, 0.95f, 1.0f}) {
        page->SetAlpha(shown);
        fascia->SetAlpha(shown);
        EXPECT_LT(windows.Present(), scene / 5) << shown;
        EXPECT_TRUE(windows.IsAsDrawnWhole()) << shown;
    }
}

/// The loading splash is opaque and above all else while the room is made beneath it, and beneath a dim: drawing the
/// room then, for none to see, took that frame as long again. What an opaque picture hides is drawn once it shows.
TEST_F(DrawingTest, WhatAnOpaquePictureHidesIsDrawnOnceItShows) {
    // The canvas fills it, as the splash then fills the window.
    KeptAndWhole windows(270, 480);
    if (!windows.Kept.BeginFrame().IsRetained())
        GTEST_SKIP() << "this renderer cannot keep a picture";
    Scene::Root().AddChild("Dim", Placement::Fill())->Add<Image>(Color{0, 0, 0, 0.5f});
    const Ref<Node> splash = Scene::Root().AddChild("Splash", Placement::Fill());
    splash->Add<Image>(Color::Hex(0x6aa9ea));
    windows.Present();
    ASSERT_TRUE(windows.IsAsDrawnWhole());

    // A scene of 63 tiles made beneath the dim while the splash hides it.
    const std::vector<Ref<Node>> tiles = Tiles();
    // Above the paper, beneath the dim.
    for (std::size_t tile = 0; tile < tiles.size(); ++tile)
        tiles[tile]->SetSiblingIndex(static_cast<int>(tile) + 1);
    EXPECT_LT(windows.Present(), 10u);
    EXPECT_TRUE(windows.IsAsDrawnWhole());
    tiles[24]->SetPosition({40, 30});
    EXPECT_LT(windows.Present(), 10u);
    // Nor does what changes beneath it alone redraw the opaque picture, and a frame in which nothing that shows
    // changed presents nothing.
    tiles[25]->SetPosition({-40, 30});
    EXPECT_EQ(windows.Present(), 0u);
    Painter& unchanged = windows.Kept.BeginFrame();
    Canvas::Draw(unchanged);
    EXPECT_FALSE(unchanged.Compose());

    // All of it shows once the splash goes, and as it changes from then on.
    splash->Destroy();
    _application.Step();
    EXPECT_GT(windows.Present(), 63u * 2);
    EXPECT_TRUE(windows.IsAsDrawnWhole());
    tiles[30]->SetPosition({-40, 30});
    EXPECT_LT(windows.Present(), 63u);
    EXPECT_TRUE(windows.IsAsDrawnWhole());
}

/// The room is made beneath the splash, and in that same frame the cover that fades over it comes, beneath the splash
/// too: that frame drew the splash again and went over the whole window twice more, though nothing that shows changed.
TEST_F(DrawingTest, ACoverThatComesBeneathAnOpaquePictureShowsNothingUntilItGoes) {
    KeptAndWhole windows(270, 480);
    if (!windows.Kept.BeginFrame().IsRetained())
        GTEST_SKIP() << "this renderer cannot keep a picture";
    // A picture of its own, as the splash is, and not a plain colour that is drawn with the paper.
    const TemporaryFolder art;
    std::ofstream(art.Path / "splash.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                           << R"(<rect width="100" height="100" fill="#6aa9ea"/></svg>)";
    Assets::Overlay("art", art.Path);
    const Ref<Node> splash = Scene::Root().AddChild("Splash", Placement::Fill());
    splash->Add<Image>(Sprite("splash"));
    windows.Present();
    ASSERT_TRUE(windows.IsAsDrawnWhole());

    const std::vector<Ref<Node>> tiles = Tiles();
    for (std::size_t tile = 0; tile < tiles.size(); ++tile)
        tiles[tile]->SetSiblingIndex(static_cast<int>(tile) + 1);
    const Ref<Node> dim = Scene::Root().AddChild("Dim", Placement::Fill());
    dim->Add<Image>(Color{0, 0, 0, 0.5f});
    dim->SetSiblingIndex(static_cast<int>(tiles.size()) + 1);
    Painter& painter = windows.Kept.BeginFrame();
    Canvas::Draw(painter);
    EXPECT_FALSE(painter.Compose());
    EXPECT_TRUE(windows.IsAsDrawnWhole());

    // All of it shows once the splash goes, and as the cover fades from then on.
    splash->Destroy();
    _application.Step();
    EXPECT_GT(windows.Present(), 63u * 2);
    EXPECT_TRUE(windows.IsAsDrawnWhole());
    dim->SetAlpha(0.2f);
    EXPECT_LT(windows.Present(), 63u);
    EXPECT_TRUE(windows.IsAsDrawnWhole());
}

/// A picture hides what lies beneath it only if every pixel of it is opaque: one with a faint patch lets the scene
/// beneath the dim show through there, as it changes.
TEST_F(DrawingTest, OnlyAPictureOpaqueThroughoutHidesWhatLiesBeneath) {
    const TemporaryFolder art;
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)";
    std::ofstream(art.Path / "solid.svg") << svg << R"(<rect width="100" height="100" fill="#3080c0"/></svg>)";
    // A hole in the middle, with a faint patch in it.
    std::ofstream(art.Path / "patched.svg")
        << svg << R"(<path d="M0 0H100V100H0Z M40 40V60H60V40Z" fill-rule="evenodd" fill="#3080c0"/>)"
        << R"(<rect x="40" y="40" width="20" height="20" fill="#c08030" fill-opacity="0.3"/></svg>)";
    Assets::Overlay("art", art.Path);
    for (const auto& [picture, hides] : {std::pair{"solid", true}, {"patched", false}}) {
        Scene::Root().DestroyChildren();
        _application.Step();
        KeptAndWhole windows(270, 480);
        if (!windows.Kept.BeginFrame().IsRetained())
            GTEST_SKIP() << "this renderer cannot keep a picture";
        // A tile in the middle, beneath a dim and the picture that fills the window.
        const Ref<Node> tile = Box({300, 300});
        tile->Add<Image>(Red);
        Scene::Root().AddChild("Dim", Placement::Fill())->Add<Image>(Color{0, 0, 0, 0.5f});
        Scene::Root().AddChild("Picture", Placement::Fill())->Add<Image>(Sprite(picture));
        windows.Present();
        ASSERT_TRUE(windows.IsAsDrawnWhole()) << picture;

        tile->SetPosition({60, 40});
        const std::size_t redrawn = windows.Present();
        EXPECT_TRUE(windows.IsAsDrawnWhole()) << picture;
        EXPECT_EQ(redrawn == 0, hides) << picture << ": " << redrawn << " triangles";
    }
}

/// Random scenes of plain boxes, pictures, texts, pages below a band and dims, some of them rotated, scaled, faded or
/// clipping what they hold, in windows of several widths, each changed frame after frame as a player's would be: made,
/// moved, faded, tinted, reordered, hidden and destroyed. A kept picture shows each frame as a frame drawn whole does,
/// whichever covers come and go, whatever their batches add or drop in the middle and whatever opaque rectangle hides.
TEST_F(DrawingTest, AKeptPictureShowsWhatAFrameDrawnWholeShowsOverRandomScenes) {
    constexpr int Widths[] = {400, 270, 200, 540, 1080};
    for (int seed = 0; seed < 10; ++seed) {
        std::mt19937 random(seed);
        const auto uniform = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        const auto chance = [&](float odds) { return uniform(0, 1) < odds; };
        const auto anyColor = [&](bool isOpaque) {
            return Color{uniform(0, 1), uniform(0, 1), uniform(0, 1), isOpaque ? 1 : uniform(0.1f, 0.9f)};
        };
        const auto anywhere = [&] { return Vector2{uniform(-500, 500), uniform(-900, 900)}; };
        const int width = Widths[seed % std::size(Widths)];
        Scene::Root().DestroyChildren();
        _application.Step();
        KeptAndWhole windows(width, width == 1080 ? 1920 : 480);
        if (!windows.Kept.BeginFrame().IsRetained())
            GTEST_SKIP() << "this renderer cannot keep a picture";
        Scene::Root().AddChild("Paper", Placement::Fill())->Add<Image>(White);

        std::vector<Ref<Node>> nodes;
        const auto make = [&] {
            const Ref<Node> parent = !nodes.empty() && chance(0.3f) ? nodes[random() % nodes.size()] : &Scene::Root();
            Ref<Node> node;
            switch (random() % 7) {
            case 0:
                node = parent->AddChild("Page", Placement::Fill({.Top = uniform(0, 480)}));
                node->Add<Image>(anyColor(chance(0.5f)));
                break;
            case 1:
                node = parent->AddChild("Dim", Placement::Fill());
                node->Add<Image>(anyColor(chance(0.3f)));
                break;
            case 2:
                node = parent->AddChild("Picture", Placement::Centered({uniform(50, 700), uniform(50, 700)}, anywhere()));
                node->Add<Image>("🍳");
                break;
            case 3:
                node = parent->AddChild("Words", Placement::Centered({uniform(100, 900), uniform(60, 400)}, anywhere()));
                node->Add<Text>("A few words " + std::to_string(random() % 100), TextStyle{.Size = 60});
                break;
            default:
                node = parent->AddChild("Box", Placement::Centered({uniform(20, 1200), uniform(20, 1500)}, anywhere()));
                node->Add<Image>(anyColor(chance(0.6f)));
            }
            node->SetClipsChildren(chance(0.2f));
            if (chance(0.15f))
                node->SetRotation(uniform(-40, 40));
            if (chance(0.15f))
                node->SetScale(uniform(0.3f, 1.3f));
            if (chance(0.3f))
                node->SetAlpha(uniform(0, 1));
            nodes.push_back(node);
        };
        for (int count = 0; count < 12; ++count)
            make();
        windows.Present();
        ASSERT_TRUE(windows.IsAsDrawnWhole()) << "seed " << seed;

        for (int frame = 0; frame < 25; ++frame) {
            std::string changes;
            for (int change = 1 + random() % 3; change > 0; --change) {
                std::erase_if(nodes, [](const Ref<Node>& node) { return !node; });
                const int action = random() % 9;
                if (nodes.empty() || action == 0) {
                    make();
                    changes += " make";
                    continue;
                }
                Node& node = *nodes[random() % nodes.size()];
                if (action == 1) {
                    node.SetAlpha(chance(0.2f) ? 1 : uniform(0, 1));
                    changes += " fade";
                } else if (action == 2) {
                    node.SetPosition(node.Position() + Vector2{uniform(-100, 100), uniform(-100, 100)});
                    changes += " move";
                } else if (action == 3) {
                    node.SetSiblingIndex(static_cast<int>(random() % 8));
                    changes += " reorder";
                } else if (action == 4) {
                    node.DestroyNow();
                    changes += " destroy";
                } else if (action == 5) {
                    node.SetActive(!node.IsActive());
                    changes += " toggle";
                } else if (action == 6) {
                    if (const Ref<Image> image = node.Get<Image>())
                        image->SetTint(anyColor(chance(0.5f)));
                    changes += " tint";
                } else if (action == 7) {
                    node.SetRotation(uniform(-30, 30));
                    changes += " rotate";
                } else {
                    node.SetScale(uniform(0.5f, 1.2f));
                    changes += " scale";
                }
            }
            _application.Step();
            windows.Present();
            ASSERT_TRUE(windows.IsAsDrawnWhole()) << "seed " << seed << ", frame " << frame << ":" << changes;
        }
    }
}

TEST(ImageShapes, CornersKeepTheirShapeInASmallArea) {
    const auto slices = ImageShapes::Slices({{0, 0}, {300, 40}}, {100, 100}, Insets::All(40), 1, {});
    ASSERT_EQ(slices.size(), 6u);
    EXPECT_EQ(slices[0][2].Position, (Vector2{20, 20}));
    EXPECT_FLOAT_EQ(slices[0][2].Uv.X, 0.4f);
}

TEST(WindowDeathTest, SaysSoWhenThereIsNoDisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDisplay = [] {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        try {
            Window window({});
        } catch (const DisplayError& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "There is no display");
}

} // namespace
} // namespace Korvel::Engine
