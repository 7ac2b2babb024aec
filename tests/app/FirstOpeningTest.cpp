#include <algorithm>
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
    Window window({.Offscreen = true});
    // Drawn in step with the window, with no allowance and so with nothing warmed: what the window showed before.
    Window plain({.Offscreen = true});
    int rasterised = 0;
    Frame::On(FramePhase::Draw).Subscribe([&] {
        if (!Frame::TakeRedrawRequest())
            return;
        Painter& painter = window.BeginFrame();
        painter.Textures().SetAllowance(WindowLoop::RasterizingAllowance);
        Canvas::Draw(painter);
        rasterised = painter.Textures().Rasterizations();
        Canvas::Draw(plain.BeginFrame());
    });
    const auto looksAsBefore = [&] {
        Canvas::Draw(window.BeginFrame());
        Canvas::Draw(plain.BeginFrame());
        Bitmap shown = window.Capture();
        return std::ranges::equal(shown.Pixels(), plain.Capture().Pixels());
    };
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

} // namespace
} // namespace Korvel::Merge
