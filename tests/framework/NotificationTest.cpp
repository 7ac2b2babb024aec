#include "framework/pool/Notification.h"

#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/pool/NotificationManager.h"
#include "framework/time/TimerController.h"

namespace Korvel {
namespace {

Ref<Notification> BuildNotification(Node& parent) {
    Node& node = parent.AddChild("Notification");
    return node.Add<Notification>({.Label = node.Add<Text>()});
}

using NotificationTest = FrameworkTest;

TEST_F(NotificationTest, RiseAndReturnToMakeRoomForMore) {
    Spawn<TimerController>(TimerController::Wiring{[] { return DateTime(); }});
    const auto canvas = Scene::Root().AddChild("Canvas");
    Node& node = Scene::Root().AddChild("Notifications");
    node.Add<PoolManager>({.Items = {{.ID = "Red", .Prefab = BuildNotification}}});
    NotificationService::Initialize(node.Add<NotificationManager>({.Canvas = canvas, .Limit = 2}));

    for (const char* message : {"one", "two", "dropped"})
        NotificationService::Show(message, "Red", {50, 100});
    ASSERT_EQ(canvas->ChildCount(), 2);
    _app.Run(2.05);
    EXPECT_NEAR(canvas->Child(0)->Position().Y, 100 + 0.4 * WorldUnit, 0.01);
    EXPECT_EQ(canvas->Child(0)->Scale().X, 1);
    _app.Run(0.5);
    EXPECT_EQ(canvas->ChildCount(), 0);

    NotificationService::Show("Red", {});
    EXPECT_EQ(canvas->Child(0)->Get<Notification>()->Message(), "one");
}

} // namespace
} // namespace Korvel
