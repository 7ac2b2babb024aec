/*
 * Follows floating texts from the service call to the place where they end up on the canvas. Each
 * test puts a pool and a manager on one node and hands the manager to NotificationService before
 * the first text is shown. The checks then read the children of the canvas by index, in the order
 * in which they were shown.
 */
#include "framework/pool/Notification.h"

#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/pool/NotificationManager.h"
#include "framework/time/TimerController.h"

namespace Korvel {
namespace {

Ref<Notification> BuildNotification(Node& parent) {
    Node& node = parent.AddChild("Notification");
    // The Text is built as an argument, so it exists before the notification that takes it as its
    // label.
    return node.Add<Notification>({.Label = node.Add<Text>()});
}

using NotificationTest = FrameworkTest;

TEST_F(NotificationTest, RiseAndReturnToMakeRoomForMore) {
    Spawn<TimerController>(TimerController::Wiring{[] { return DateTime(); }});
    const auto canvas = Scene::Root().AddChild("Canvas");
    Node& node = Scene::Root().AddChild("Notifications");
    node.Add<PoolManager>({.Items = {{.ID = "Red", .Prefab = BuildNotification}}});
    NotificationService::Initialize(node.Add<NotificationManager>({.Canvas = canvas, .Limit = 2}));

    // With a limit of 2 the third message is discarded, not queued: the canvas is empty once the
    // first two have gone.
    for (const char* message : {"one", "two", "dropped"})
        NotificationService::Show(message, "Red", {50, 100});
    ASSERT_EQ(canvas->ChildCount(), 2);
    _app.Run(2.05);
    EXPECT_NEAR(canvas->Child(0)->Position().Y, 100 + 0.4 * WorldUnit, 0.01);
    EXPECT_EQ(canvas->Child(0)->Scale().X, 1);
    _app.Run(0.5);
    EXPECT_EQ(canvas->ChildCount(), 0);

    // Called without a message, the reused instance still shows the text of its earlier use.
    NotificationService::Show("Red", {});
    EXPECT_EQ(canvas->Child(0)->Get<Notification>()->Message(), "one");
}

TEST_F(NotificationTest, ARepeatedTextReplacesTheOneBeforeAndAWarningKeepsClearOfItsControl) {
    Spawn<TimerController>(TimerController::Wiring{[] { return DateTime(); }});
    const auto notices = Scene::Root().AddChild("Notices");
    notices->SetSortingOrder(95);
    Node& node = Scene::Root().AddChild("Notifications");
    node.Add<PoolManager>({.Items = {{.ID = "Red", .Amount = 2, .Prefab = BuildNotification, .Expand = true}}});
    NotificationService::Initialize(node.Add<NotificationManager>({.Canvas = notices}));

    // The same text three times leaves one notice, at the last x of 20. Together with the other
    // text that makes two.
    for (float x : {0, 10, 20})
        NotificationService::Show("The board is full", "Red", {x, 0});
    NotificationService::Show("Lucky!", "Red", {});
    ASSERT_EQ(notices->ChildCount(), 2);
    EXPECT_EQ(notices->Child(0)->Get<Notification>()->Message(), "The board is full");
    EXPECT_EQ(notices->Child(0)->Position().X, 20);
    // Another text in the same place goes above the one that is there.
    EXPECT_GT(notices->Child(1)->Position().Y, 48);

    // On a popup the warning shows over the popup, above the button that it is about.
    const auto popups = Scene::Root().AddChild("Popups");
    popups->SetSortingOrder(100);
    Node& button = popups->AddChild("SaveButton", Placement::Centered({300, 100}, {0, -400}));
    NotificationService::ShowAbout("Use at least 3 characters!", "Red", button);
    const Ref<Node> warning = notices->Child(2);
    // The popups sort at 100 and the notices at 95, so the warning needs an order of its own above
    // 100 to be seen.
    EXPECT_GT(warning->SortingOrder(), 100);
    EXPECT_GT(warning->Position().Y - 24, button.Bounds().Max.Y);
    EXPECT_EQ(warning->Position().X, 0);

    // Where the control lies under the floating texts, the text keeps their place. One below a control ends its rise
    // short of it.
    Node& copy = Scene::Root().AddChild("CopyButton", Placement::Centered({800, 100}, {0, 300}));
    NotificationService::ShowAbout("Copied!", "Red", copy, Side::Below);
    const Ref<Node> copied = notices->Child(3);
    EXPECT_EQ(copied->SortingOrder(), std::nullopt);
    // Rise is added because the text moves up after it is placed: the place where it ends has to
    // clear the control, not just the one where it starts.
    EXPECT_LT(copied->Position().Y + Notification::Rise + 24, copy.Bounds().Min.Y);
}

} // namespace
} // namespace Korvel
