#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "app/WindowLoop.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "data/config/SerializeDataService.h"
#include "data/config/Table.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Assets.h"
#include "engine/core/Frame.h"
#include "engine/core/TimedCall.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/startup/LoadingComponent.h"
#include "flow/startup/LoadingScreen.h"
#include "framework/serialization/EnumName.h"
#include "meta/maps/MapComponent.h"
#include "meta/maps/MapManager.h"
#include "ui/board/itempopup/ItemInfoCell.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"
#include "ui/screens/book/BookMenu.h"
#include "widgets/layout/GridFitters.h"

namespace Korvel::Merge {
namespace {

/// The cells of the book made so far, or -1 before the game scene has made the book.
std::ptrdiff_t BookCells() {
    const std::vector<Ref<BookMenu>> books = Scene::Root().GetAllInChildren<BookMenu>(Inactive::Include);
    return books.empty() ? -1 : std::ssize(books.front()->GetNode().GetAllInChildren<ItemInfoCell>(Inactive::Include));
}

/// A game whose tables hold no timed event, lesson or dialogue, so that a launch goes straight to the home screen.
Options QuietTables() {
    const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
    return {.TablesDirectories = {scripts / "tables/quiet"}};
}

/// Launches a returning player, who has seen the intro.
void LaunchPastTheIntro(Drive::Driver& player) {
    player.Launch();
    Drive::Script::FromText("set pref IntroCompleted 1").Run(player);
}

/// Launches a player past the intro and steps it until the game scene has made the book's first tab.
void LaunchUntilTheBookIsMade(Drive::Driver& player) {
    LaunchPastTheIntro(player);
    for (int frame = 0; frame < 600 && BookCells() < 0; ++frame)
        player.Step();
}

/// The room shows as the loading splash goes. Its art used to be rasterised all in that one frame, which held up the
/// launch for most of a second; it is rasterised while the splash still covers the screen instead.
TEST(LaunchTest, TheRoomsArtIsReadyWhenTheSplashGoes) {
    Drive::Driver player(QuietTables());
    LaunchPastTheIntro(player);
    Window window({.Offscreen = true});

    // At the window's pace, as the splash's two seconds are what the game has for it.
    auto next = std::chrono::steady_clock::now();
    int rasterised = 0;
    for (int frame = 0; frame < 600; ++frame) {
        player.Step();
        next += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(next);
        const std::vector<Ref<MapComponent>> rooms = Scene::Root().GetAllInChildren<MapComponent>();
        if (!Frame::TakeRedrawRequest() && rooms.empty())
            continue;
        Painter& painter = window.BeginFrame();
        painter.Textures().SetAllowance(WindowLoop::RasterizingAllowance);
        Canvas::Draw(painter);
        const int before = std::exchange(rasterised, painter.Textures().Rasterizations());
        if (!rooms.empty()) {
            const std::size_t pictures = rooms.front()->GetNode().GetAllInChildren<Image>().size();
            ASSERT_GT(pictures, 20u);
            // A few labels and icons of the home screen may come with it, within the frame's allowance.
            EXPECT_LT(rasterised - before, 8);
            return;
        }
    }
    FAIL() << "The room never showed";
}

/// The game scene makes some sixty effects, and each preloaded its sprites: the frame in which the scene's components
/// start, its first picture, rasterised them all, 3 to 4 ms of it. They are warmed instead, on the other thread, and
/// that frame rasterises none of them.
TEST(LaunchTest, TheFrameInWhichTheGameScenesComponentsStartRasterisesNoEffect) {
    Drive::Driver player(QuietTables());
    LaunchPastTheIntro(player);
    Window window({.Offscreen = true});
    int rasterised = 0;
    bool isPlaced = false;
    for (int frame = 0; frame < 600; ++frame) {
        const bool wasMaking = Scene::Current().IsMaking();
        player.StepFrame();
        const bool isStart = std::exchange(isPlaced, wasMaking && !Scene::Current().IsMaking());
        // The window draws before a frame's end, where the scene's first part is made, and draws nothing in the frames
        // that make the others.
        if (wasMaking || Scene::Current().IsMaking() || (!Frame::TakeRedrawRequest() && !isStart))
            continue;
        Painter& painter = window.BeginFrame();
        painter.Textures().SetAllowance(WindowLoop::RasterizingAllowance);
        Canvas::Draw(painter);
        const int before = std::exchange(rasterised, painter.Textures().Rasterizations());
        if (isStart) {
            // The splash's own texts and pictures may come, within the frame's allowance.
            EXPECT_LT(rasterised - before, 4);
            return;
        }
    }
    FAIL() << "The game scene was never made";
}

/// The splash fills the screen, and rasterising it took the loading screen's first frame 40 ms. It is rasterised on
/// another thread from the start instead, while the window shows its first frame, before the loading scene is made.
TEST(LaunchTest, TheSplashIsRasterisedBeforeTheLoadingScreenIsMade) {
    Drive::Driver player(QuietTables());
    player.Launch();
    Window window({.Offscreen = true});
    // The splash's logo, which the first frame rasterises itself.
    const int preloaded = window.BeginFrame().Textures().Rasterizations();
    // Frames with nothing in them, which only take in what the other thread has done.
    for (auto waited = std::chrono::milliseconds{0}; waited < std::chrono::seconds{10};
         waited += std::chrono::milliseconds{10}) {
        if (window.BeginFrame().Textures().Rasterizations() > preloaded) {
            EXPECT_TRUE(Scene::Root().Children().empty()) << "The loading scene was made first";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    FAIL() << "The splash was not rasterised ahead";
}

/// The splash's logo was rasterised in the frame that first draws the loading screen, 5 to 7 ms of it, as the other
/// thread is still busy with the splash until then. It is rasterised with the window's first picture instead, and the
/// loading screen's first frame finds all that it shows ready.
TEST(LaunchTest, TheLoadingScreensFirstFrameRasterisesNothing) {
    Drive::Driver player(QuietTables());
    player.Launch();
    Window window({.Offscreen = true});
    ShowFirstPicture(window);
    // Empty frames, until the splash is taken in from the other thread.
    const int shown = window.BeginFrame().Textures().Rasterizations();
    for (int frame = 0; frame < 1000 && window.BeginFrame().Textures().Rasterizations() == shown; ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    // The frame that makes the loading scene, at its end.
    player.Step();
    ASSERT_FALSE(Scene::Root().GetAllInChildren<LoadingScreen>().empty());
    Painter& painter = window.BeginFrame();
    const int before = painter.Textures().Rasterizations();
    Canvas::Draw(painter);
    EXPECT_EQ(painter.Textures().Rasterizations(), before);
}

/// The loading scene's connection popup shows an emoji, and sizing the process's first one looked for the emoji font
/// among all the system's fonts, in the frame that makes the scene (11 ms of it). The font is found as the game is
/// made, before the window's first picture, and that frame looks for none.
TEST(LaunchTest, TheFrameThatMakesTheLoadingSceneLooksForNoFont) {
    Drive::Driver player(QuietTables());
    player.Launch();
    const int searched = Fonts::Searches();
    player.Step();
    ASSERT_FALSE(Scene::Root().GetAllInChildren<LoadingScreen>().empty());
    EXPECT_EQ(Fonts::Searches(), searched);
}

/// The board is built in the frame in which the splash goes, and reading the saved board took half of that building.
/// It is read while the splash still covers the screen, and the board that is built is the one that was saved.
TEST(LaunchTest, TheFrameInWhichTheSplashGoesReadsNoSavedBoard) {
    Drive::Driver player(QuietTables());
    LaunchPastTheIntro(player);
    const int launched = BoardPlayerData::Reads();
    for (int frame = 0; frame < 600 && Scene::Root().GetAllInChildren<MapComponent>().empty(); ++frame) {
        const int before = BoardPlayerData::Reads();
        player.Step();
        if (!Scene::Root().GetAllInChildren<MapComponent>().empty()) {
            EXPECT_EQ(BoardPlayerData::Reads(), before) << "The frame in which the room shows read the saved board";
        }
    }
    ASSERT_FALSE(Scene::Root().GetAllInChildren<MapComponent>().empty()) << "The room never showed";
    EXPECT_EQ(BoardPlayerData::Reads(), launched + 1);
    const Board& board = GameMode::Current()->GetBoard();
    int items = 0;
    for (const auto& [cell, record] : GameMode::Current()->LoadBoard()) {
        if (!record)
            continue;
        const Ref<Item> item = board.GetItem(Board::ToCoord(cell));
        ASSERT_TRUE(item) << cell;
        EXPECT_EQ(item->ID(), record->ID) << cell;
        EXPECT_EQ(item->Order(), record->Order) << cell;
        ++items;
    }
    EXPECT_GT(items, 10);
}

/// Building the game scene sized every picture that it has, and reading their files took a third of that frame. They
/// are read on another thread from the game's start, and the frame that builds the scene reads none.
TEST(LaunchTest, TheFrameThatBuildsTheGameSceneReadsNoPicturesFile) {
    Drive::Driver player(QuietTables());
    player.Launch();
    ArtLibrary::ReadAhead().wait();
    Drive::Script::FromText("set pref IntroCompleted 1").Run(player);
    for (int frame = 0; frame < 600; ++frame) {
        const int scene = Scene::Current().ActiveIndex();
        const int before = ArtLibrary::Reads();
        player.Step();
        if (frame > 0 && Scene::Current().ActiveIndex() != scene) {
            ASSERT_FALSE(Scene::Root().GetAllInChildren<MapManager>(Inactive::Include).empty());
            EXPECT_EQ(ArtLibrary::Reads(), before);
            return;
        }
    }
    FAIL() << "The game scene was never built";
}

/// The game scene was made whole in one frame, all of its some thousands of components, and that frame took 15 ms and
/// more of the game's own work. It is made in parts, a frame each while the window keeps its last picture, none of them
/// more than a third of the scene; and the scene is the one that a scene made at once was, which its kept trees show.
TEST(LaunchTest, NoFrameMakesMoreThanAThirdOfTheGameScene) {
    Drive::Driver player(QuietTables());
    LaunchPastTheIntro(player);
    const auto components = [] { return std::ssize(Scene::Root().GetAllInChildren<Component>(Inactive::Include)); };
    std::vector<std::ptrdiff_t> made;
    for (int frame = 0; frame < 600 && Scene::Root().GetAllInChildren<MapManager>().empty(); ++frame) {
        const int scene = Scene::Current().ActiveIndex();
        const bool wasMaking = Scene::Current().IsMaking();
        const std::ptrdiff_t before = components();
        player.StepFrame();
        if (wasMaking || (frame > 0 && Scene::Current().ActiveIndex() != scene))
            made.push_back(components() - before);
    }
    ASSERT_FALSE(Scene::Root().GetAllInChildren<MapManager>().empty()) << "The game scene was never made";
    std::ptrdiff_t all = 0;
    for (const std::ptrdiff_t part : made)
        all += std::max<std::ptrdiff_t>(part, 0);
    ASSERT_GT(all, 1000);
    for (const std::ptrdiff_t part : made)
        EXPECT_LT(part, all / 3) << "of " << all << " components, in one of " << made.size() << " frames";
}

/// The game scene's components start in the frame after it, and a new player's customers, first read there, were made
/// from the task table, which the loading's check of the tables had parsed and then forgotten with the others: 3 to 4
/// ms of that frame. The check keeps what it parsed, and that frame parses no table.
TEST(LaunchTest, TheFrameInWhichTheGameScenesComponentsStartParsesNoTable) {
    Drive::Driver player(QuietTables());
    const auto parses = [] {
        std::map<Table, int> counts;
        for (const Table table : EnumValues<Table>())
            counts[table] = SerializeDataService::Parses(table);
        return counts;
    };
    const std::map<Table, int> launched = parses();
    LaunchPastTheIntro(player);
    for (int frame = 0; frame < 600; ++frame) {
        const int scene = Scene::Current().ActiveIndex();
        player.Step();
        if (frame > 0 && Scene::Current().ActiveIndex() != scene)
            break;
    }
    ASSERT_FALSE(Scene::Root().GetAllInChildren<MapManager>(Inactive::Include).empty());
    const std::map<Table, int> built = parses();
    player.Step();
    for (const auto& [table, count] : parses())
        EXPECT_EQ(count, built.at(table)) << EnumName(table) << " was parsed in the frame after the scene's";
    Drive::Script::FromText("until HomePage/PlayButton").Run(player);
    for (const Table table : {Table::Tasks, Table::ExtraTasks, Table::Maps, Table::LevelRamp})
        EXPECT_EQ(parses()[table], launched.at(table) + 1) << EnumName(table);
}

/// The book's every item used to be made with the game scene, in the one frame that builds it, and the frame took
/// twice as long for it. Its first tab is made with the scene and the others in the frames that follow, all while the
/// splash covers the screen.
TEST(LaunchTest, TheBookIsMadeWhileTheSplashCoversTheScreen) {
    Drive::Driver player(QuietTables());
    LaunchUntilTheBookIsMade(player);
    const std::ptrdiff_t first = BookCells();
    ASSERT_GT(first, 0);
    for (int frame = 0; frame < 600 && !Scene::Root().GetAllInChildren<LoadingSplash>().empty(); ++frame)
        player.Step();
    ASSERT_TRUE(Scene::Root().GetAllInChildren<LoadingSplash>().empty()) << "The splash never went";
    const std::ptrdiff_t all = BookCells();
    EXPECT_GT(all, 100);
    EXPECT_LT(first, all / 3) << "The frame that builds the game scene made " << first << " of the book's " << all
                              << " cells";
}

/// A later tab of the book was made whole in a frame, sixty cells and more, and that frame took four times as long as
/// the others. They are made a few sections a frame, no more than a couple of dozen cells in any one.
TEST(LaunchTest, NoFrameAfterTheScenesMakesMoreThanAFewOfTheBooksSections) {
    Drive::Driver player(QuietTables());
    LaunchUntilTheBookIsMade(player);
    ASSERT_GT(BookCells(), 0);
    std::ptrdiff_t most = 0;
    int frames = 0;
    for (int frame = 0; frame < 600 && !Scene::Root().GetAllInChildren<LoadingSplash>().empty(); ++frame) {
        const std::ptrdiff_t before = BookCells();
        player.Step();
        most = std::max(most, BookCells() - before);
        frames += BookCells() > before ? 1 : 0;
    }
    EXPECT_LE(most, 20) << "in one of " << frames << " frames";
    EXPECT_GT(BookCells(), 200);
}

/// A later tab is made over several frames and arranged once, and then its list is fixed: arranged before its last
/// section came, the sections made after it were never fitted to the width.
TEST(LaunchTest, EachOfTheBooksTabsIsArrangedWithAllItsSections) {
    Drive::Driver player(QuietTables());
    player.Launch();
    Drive::Script::FromText("set pref IntroCompleted 1\nuntil HomePage/PlayButton").Run(player);
    const std::vector<Ref<BookContent>> tabs = Scene::Root().GetAllInChildren<BookContent>(Inactive::Include);
    ASSERT_GT(tabs.size(), 2u);
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        const std::vector<Ref<BookContentItem>> sections = tabs[tab]->Items();
        EXPECT_FALSE(sections.empty()) << "tab " << tab;
        EXPECT_TRUE(tabs[tab]->ScrollView().IsInitialized()) << "tab " << tab;
        for (std::size_t section = 0; section < sections.size(); ++section) {
            const std::vector<Ref<GridLayoutCellScaler>> scalers =
                sections[section]->GetNode().GetAllInChildren<GridLayoutCellScaler>(Inactive::Include);
            EXPECT_FALSE(scalers.empty()) << "tab " << tab << ", section " << section;
            for (const Ref<GridLayoutCellScaler>& scaler : scalers)
                EXPECT_TRUE(scaler->Initialized) << "tab " << tab << ", section " << section;
        }
    }
}

/// The book's later tabs are made in the frames that follow the scene's, while discoveries go on. Each discovery is
/// counted once, in the first section of its chain: here the first tab's first chain comes again in the last tab,
/// and a discovery in the last tab's chain is made in the frame that makes that tab, before it is made.
TEST(LaunchTest, TheBooksLaterTabsCountEachDiscoveryOnceInTheFirstSectionOfItsChain) {
    const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
    const TemporaryFolder catalogues;
    std::string categories = Assets::ReadText("catalogues/ItemCategories.json");
    const std::string last = R"(["SootwickCrackers"])";
    ASSERT_NE(categories.find(last), std::string::npos);
    categories.replace(categories.find(last), last.size(), R"(["SootwickCrackers", "Pans"])");
    std::ofstream(catalogues.Path / "ItemCategories.json") << categories;

    Drive::Driver player({.TablesDirectories = {scripts / "tables/quiet"}});
    player.Launch();
    Assets::Overlay("catalogues", catalogues.Path);
    Drive::Script::FromText("set pref IntroCompleted 1").Run(player);
    const auto book = [] {
        const std::vector<Ref<BookMenu>> books = Scene::Root().GetAllInChildren<BookMenu>(Inactive::Include);
        return books.empty() ? nullptr : books.front();
    };
    for (int frame = 0; frame < 600 && !book(); ++frame)
        player.Step();
    ASSERT_TRUE(book());
    const auto sections = [&](const std::string& chain) {
        std::vector<int> counts;
        for (const BookMenuItem& item : book()->Items()) {
            if (item.Name == chain)
                counts.push_back(item.Content->UnlockedCount());
        }
        return counts;
    };
    const auto discovered = [](const std::string& chain) {
        int levels = 0;
        for (const auto& [id, entries] : PlayerData::Collection().Items())
            levels += id == chain ? static_cast<int>(entries.size()) : 0;
        return levels;
    };

    // One discovery before the book starts, which it reads from the record, and the others in the frames that make
    // its tabs, after the frame's messages and before its routines, as timed calls come.
    PlayerData::Collection().Add({"Pans", 5});
    int level = 0;
    TimedCall::Every(*book(), 1e-4f, [&] {
        if (sections("SootwickCrackers").empty())
            PlayerData::Collection().Add({"SootwickCrackers", level++});
    });
    for (int frame = 0; frame < 600 && !Scene::Root().GetAllInChildren<LoadingSplash>().empty(); ++frame)
        player.Step();
    Drive::Script::FromText("wait 0.5").Run(player);
    EXPECT_EQ(sections("Pans"), (std::vector<int>{discovered("Pans"), 0}));
    EXPECT_EQ(sections("SootwickCrackers"), std::vector<int>{discovered("SootwickCrackers")});
}

} // namespace
} // namespace Korvel::Merge
