#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "app/WindowLoop.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Frame.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace Korvel::Merge {
namespace {

/// A window drawn as the game's is, with an allowance and so with popups warmed ahead, and one drawn in step with it
/// with no allowance and so with nothing warmed: what the window showed before.
struct Windows {
    Windows() {
        Frame::On(FramePhase::Draw).Subscribe([this] {
            if (!Frame::TakeRedrawRequest())
                return;
            Painter& painter = Warmed.BeginFrame();
            painter.Textures().SetAllowance(WindowLoop::RasterizingAllowance);
            Canvas::Draw(painter);
            Rasterised = painter.Textures().Rasterizations();
            Canvas::Draw(Plain.BeginFrame());
        });
    }

    bool LookAlike() {
        Canvas::Draw(Warmed.BeginFrame());
        Canvas::Draw(Plain.BeginFrame());
        Bitmap shown = Warmed.Capture();
        return std::ranges::equal(shown.Pixels(), Plain.Capture().Pixels());
    }

    Window Warmed{{.Offscreen = true}};
    Window Plain{{.Offscreen = true}};
    /// All that the warmed window has rasterised so far.
    int Rasterised = 0;
};

/// A popup's first opening rasterised all that it shows as it grew, its outlined title alone for 2 to 4 ms, and the
/// language popup shaped the names of its Japanese and Korean fonts too: 4 to 15 frames of a window over four times
/// the median one. The popups that the home screen's buttons open are drawn unseen ahead while the screen is still, and
/// a first opening rasterised only what the popup fills in as it opens (the chosen language, the inbox's and the
/// notifications' rows, the energy refill's price); those popups now fill that in too before they are drawn unseen.
/// Open, each looks as it did.
TEST(FirstOpeningTest, APopupOpenedFromTheHomeScreenRasterisesLittleOfWhatItShows) {
    const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
    Drive::Driver player({.TablesDirectories = {scripts / "tables/quiet"}});
    player.Launch();
    Windows windows;
    const int& rasterised = windows.Rasterised;
    const auto looksAsBefore = [&] { return windows.LookAlike(); };
    Drive::Script::FromText("set pref IntroCompleted 1").Run(player);
    for (const char* script : {"no-offers.inc", "home.inc"})
        Drive::Script::FromFile(scripts / script).Run(player);
    // A player looks at the home screen for a few seconds before a first tap.
    Drive::Script::FromText("wait 4").Run(player);

    const struct {
        const char* Button;
        const char* Popup;
        /// What each rasterised before any was warmed: 17, 30, 10, 14, 12 and 4. Warmed but not filled in, the inbox
        /// rasterised 8, the language popup 4, the notifications 8 and the energy popup 3.
        int Most;
    } openings[] = {
        {"EnergyCollector", "EnergyPopup", 0},
        {"TopBar/ShopButton", "ShopPopup", 0},
        {"SettingsPage/InboxButton", "InboxPopup", 0},
        {"SettingsPage/LanguageButton", "LanguagePopup", 0},
        {"SettingsPage/NotificationsButton", "SpecifyNotificationsPopup", 1},
        {"SettingsPage/OtherButton", "OtherPopup", 0},
    };
    bool isSettingsPageOpen = false;
    for (const auto& [button, popup, most] : openings) {
        if (std::string_view(button).starts_with("SettingsPage/") && !std::exchange(isSettingsPageOpen, true)) {
            // The page that leads to those popups, which slides in (before: 29).
            const int before = rasterised;
            Drive::Script::FromText("tap SettingsHeader\nuntil SettingsPage/InboxButton\nwait 2").Run(player);
            EXPECT_LE(rasterised - before, 6) << "SettingsPage";
            EXPECT_TRUE(looksAsBefore()) << "SettingsPage";
        }
        const int before = rasterised;
        Drive::Script::FromText(fmt::format("tap {}\nuntil {}/CloseButton\nwait 1", button, popup)).Run(player);
        EXPECT_LE(rasterised - before, most) << popup;
        // In the shop one price lies a pixel apart in a window drawn with no allowance, with warming or without.
        if (std::string_view(popup) != "ShopPopup") {
            EXPECT_TRUE(looksAsBefore()) << popup;
        }
        Drive::Script::FromText(fmt::format("tap {}/CloseButton\nwait 1", popup)).Run(player);
    }
}

/// The energy popup fills in its refill's price ahead from the price's record, where one is stored, and stores nothing:
/// a new player's record is stored as the popup first opens, and a day's first price once a day has passed, as they
/// were before anything was warmed. The price warmed ahead is the one that opens, with nothing rasterised for it,
/// unless the day ends in between: the opening shows the day's first price then.
TEST(FirstOpeningTest, TheEnergyPopupWarmsTheRefillsPriceThatItOpensWith) {
    const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
    // Noon, 5 January 2026.
    constexpr std::int64_t Noon = 1'767'614'400'000;
    constexpr char Today[] = R"({"Time":"2026-01-05T09:00:00Z","Cost":40})";
    constexpr char Yesterday[] = R"({"Time":"2026-01-04T09:00:00Z","Cost":40})";
    const struct {
        /// The record before the launch, which the warming leaves as it is.
        const char* Stored;
        /// Between the warming and the opening.
        int AwaySeconds;
        /// The price that opens, and that the record holds then.
        int Price;
        int Most;
    } cases[] = {
        {"absent", 0, 10, 0},
        {Today, 0, 40, 0},
        {Yesterday, 0, 10, 0},
        // Warmed at 40.
        {Today, 86'400, 10, 3},
    };
    for (const auto& [stored, away, price, most] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} s away", stored, away));
        Drive::Driver player({.TablesDirectories = {scripts / "tables/quiet"}, .StartTime = Noon});
        player.Launch();
        Windows windows;
        Drive::Script::FromText("set pref IntroCompleted 1").Run(player);
        if (std::string_view(stored) != "absent")
            Drive::Script::FromText(fmt::format("set pref KorvelMergeOutOfEnergyData {}", stored)).Run(player);
        for (const char* script : {"no-offers.inc", "home.inc"})
            Drive::Script::FromFile(scripts / script).Run(player);
        Drive::Script::FromText(fmt::format("wait 4\nexpect pref OutOfEnergyData / {}", stored)).Run(player);
        if (away > 0)
            Drive::Script::FromText(fmt::format("away {}", away)).Run(player);

        const int before = windows.Rasterised;
        Drive::Script::FromText("tap EnergyCollector\nuntil EnergyPopup/CloseButton\nwait 1").Run(player);
        EXPECT_LE(windows.Rasterised - before, most);
        Drive::Script::FromText(
            fmt::format("expect text EnergyPopup/BuyButton {0}\nexpect pref OutOfEnergyData /Cost {0}", price))
            .Run(player);
        EXPECT_TRUE(windows.LookAlike());
    }
}

} // namespace
} // namespace Korvel::Merge
