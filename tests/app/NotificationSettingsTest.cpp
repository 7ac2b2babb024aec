/*
 * Follows one device through the notification popup: the master switch registers it, one kind of
 * notification is silenced, and switching the master off again deletes its token.
 */
#include <gtest/gtest.h>

#include "board/mode/GameMode.h"
#include "driver/Script.h"
#include "ui/player/settings/SpecifyNotificationsPopup.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Drive {

namespace {

TEST(NotificationSettings, TheMasterSwitchRegistersTheDeviceAndEachKindCanBeSilenced) {
    const auto tables = std::filesystem::path(VELMORA_PLAY_SCRIPTS) / "tables";
    Driver driver({.TablesDirectories = {tables / "quiet", tables / "refill"}});
    driver.Launch();
    Script::FromText("set pref IntroCompleted 1\nwait 12").Run(driver);
    ASSERT_TRUE(Merge::App::Get<Merge::GameMode>());
    Merge::PopupService::GetPopup<Merge::SpecifyNotificationsPopup>()->Show(true);

    // A pause is the moment at which notifications are scheduled. The first brings one energy_full
    // call; after that kind is switched off, the second must leave the count at 1. Switching off
    // stores 2, not 0.
    Script::FromText(R"(tap NotificationsMasterButton/Knob
        wait 1
        expect pref PushNotification / 1
        expect calls Attribution SetDeviceToken 1
        pause on
        pause off
        expect calls Notifications Schedule 1 energy_full
        tap SpecifyNotificationButton#2/Knob
        pause on
        pause off
        expect calls Notifications Schedule 1 energy_full
        tap NotificationsMasterButton/Knob
        wait 1
        expect pref PushNotification / 2
        expect calls PushMessaging DeleteToken 1)")
        .Run(driver);
}

} // namespace

} // namespace Korvel::Drive
