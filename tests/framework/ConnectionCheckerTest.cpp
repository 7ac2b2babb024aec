/*
 * Switches the device offline and online while the checker runs, and follows it from the first
 * notice to the popup that keeps asking.
 */
#include "framework/io/ConnectionChecker.h"

#include "engine/device/Device.h"
#include "framework/FrameworkTest.h"

namespace Korvel {
namespace {

using ConnectionCheckerTest = FrameworkTest;

TEST_F(ConnectionCheckerTest, NoticesFirstAndThenAsksUntilTheDeviceIsBack) {
    Action closePopup;
    int popups = 0;
    Spawn<ConnectionChecker>(ConnectionChecker::Wiring{
        .Notice = [](Node& parent) { return parent.AddChild("Notice"); },
        .ShowConnectionLost =
            [&](Action hidden) {
                ++popups;
                closePopup = hidden;
            },
    });
    const auto hasNotice = [] { return Scene::Root().FindNode("Notice") != nullptr; };

    Device::SetOnline(false);
    _app.Step();
    EXPECT_TRUE(hasNotice());
    Device::SetOnline(true);
    // The connection is back, so the notice goes away and no popup is due.
    _app.Run(11);
    EXPECT_FALSE(hasNotice());
    EXPECT_EQ(popups, 0);

    Device::SetOnline(false);
    _app.Run(40);
    EXPECT_EQ(popups, 1);
    // The popup takes the notice's place, which would lie on it.
    EXPECT_FALSE(hasNotice());
    // Closing while offline opens the next popup at once, which assigns closePopup again. Emptying
    // it first keeps that assignment from replacing the function that is still running.
    std::exchange(closePopup, {})();
    EXPECT_EQ(popups, 2);

    Device::SetOnline(true);
    closePopup();
    _app.Step();
    EXPECT_FALSE(hasNotice());
    EXPECT_EQ(popups, 2);
}

} // namespace
} // namespace Korvel
