/*
 * Tests how the player's answer, the system's permission and the push token are kept in step.
 * Start installs scripted services and builds the components that use them, and a test then gives
 * answers or changes the system's permission. Changes records what subscribers are told and
 * Messaging records the token calls, so a test can tell a stored answer from one that was acted
 * upon. The player's answer itself is read from Preferences.
 */
#include "backend/standins/LocalDeviceServices.h"
#include "data/TestTables.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/notifications/LocalNotificationSender.h"
#include "services/notifications/NotificationPermissionService.h"
#include "services/notifications/PushNotificationManager.h"

namespace Korvel::Merge {

namespace {

struct BlockableSystem : Backend::LocalNotifications {
    bool IsAllowed = true;

    bool IsPostingPermitted() const override { return IsAllowed; }
};

/// Finishes a call only when the test says so.
struct SlowMessaging : IPushMessaging {
    // Running holds a single completion, and a second call made before Finish would overwrite it.
    // That is enough because token actions are expected one at a time.
    std::string Calls;
    Action Running;

    void GetToken(Action completed) override { Begin("get ", std::move(completed)); }
    void DeleteToken(Action completed) override { Begin("delete ", std::move(completed)); }
    void Begin(const char* call, Action completed) {
        Calls += call;
        Running = std::move(completed);
    }
    // Running is emptied before the completion is called, since the completion may begin the next
    // action and store a new one there.
    void Finish() { std::exchange(Running, {})(); }
};

struct PassingCheck : IDependencyCheck {
    // Answers within the call, so the start does not wait for a dependency check.
    void CheckAndFix(std::function<void(DependencyStatus)> answer) override { answer(DependencyStatus::Available); }
};

class Permission : public WithTables {
protected:
    // The services must be installed before the components that look them up. The subscription
    // comes after the first step, so changes made during the start do not appear in Changes.
    NotificationPermissionManager& Start() {
        Sdk::Install<ILocalNotifications>(System);
        Sdk::Install<IPushMessaging>(Messaging);
        Sdk::Install<IDependencyCheck>(std::make_shared<PassingCheck>());
        Node& node = Scene::Root().AddChild("Notifications");
        node.Add<FirebaseInitializer>();
        node.Add<NotificationPermissionService>(node.Add<LocalNotificationSender>(nullptr));
        node.Add<PushNotificationManager>();
        App.Step();
        NotificationPermissionManager& manager = NotificationPermissionService::Current();
        manager.NotificationsEnabledChanged.Subscribe([this](bool enabled) { Changes += enabled ? "on " : "off "; });
        return manager;
    }

    std::shared_ptr<BlockableSystem> System = std::make_shared<BlockableSystem>();
    std::shared_ptr<SlowMessaging> Messaging = std::make_shared<SlowMessaging>();
    std::string Changes;
};

TEST_F(Permission, ANoBeforeAnyQuestionIsOnlyStored) {
    Start().TryToActivateNotificationByUser(false);
    // A no is stored as 2. As nothing was active, nobody is notified and no token is deleted.
    EXPECT_EQ(Preferences::GetInt("PushNotification"), 2);
    EXPECT_EQ(Changes + Messaging->Calls, "");
}

TEST_F(Permission, TokenActionsRunOneAtATimeAndALateTokenDoesNotUndoANo) {
    NotificationPermissionManager& manager = Start();
    // The repeated yes changes nothing, so five answers give four changes: on, off, on, off.
    for (const bool answer : {true, true, false, true, false})
        manager.TryToActivateNotificationByUser(answer);
    PushNotificationManager::InitializeFirebase();
    ASSERT_FALSE(Messaging->TokenReceived.IsEmpty());
    // The token arrives when the last answer is already no, and must not turn notifications back
    // on.
    Messaging->TokenReceived.Raise("late");
    // The first Finish ends the get, which lets the waiting delete begin; the second ends that.
    // The answers in between cause no calls of their own, only the final state counts.
    Messaging->Finish();
    Messaging->Finish();

    EXPECT_EQ(Messaging->Calls, "get delete ");
    EXPECT_EQ(Changes, "on off on off ");
    EXPECT_EQ(Preferences::GetInt("PushNotification"), 2);
}

TEST_F(Permission, FollowsTheSystemAtStartAndOnResume) {
    // The player had said yes and notifications were on, but the system now blocks them. The start
    // has to notice the difference and store 0.
    Preferences::SetInt("PushNotification", 1);
    Preferences::SetInt("NotificationEnabled", 1);
    System->IsAllowed = false;
    EXPECT_TRUE(Start().NotificationsEnabledValueChanged);
    EXPECT_EQ(Preferences::GetInt("NotificationEnabled"), 0);

    App.SetPaused(true);
    System->IsAllowed = true;
    App.SetPaused(false);
    // Only "on " is seen, because the switch to off happened during the start, before the
    // subscription.
    EXPECT_EQ(Changes, "on ");
}

TEST(NotificationText, KnownEmojiCodesAreReplacedWhereverTheyStand) {
    // Codes are case-sensitive and unknown ones stay. A known code is found even right behind an
    // unknown one, with no space between.
    EXPECT_EQ(NotificationData::ReplaceEmojisWithUnicode(":fire: :Fire: :cat::fire:"), "🔥 :Fire: :cat:🔥");
}

TEST(NotificationText, LeavesTheMarksBetweenJapanesePhrasesBehind) {
    // The zero-width spaces between phrases are removed from title and message alike, and an emoji
    // code right after one is still replaced.
    const NotificationData data("energy_full", "energy_full",
                                "エネルギー\u200b満タン！\u200b:zap:", "ヴェイラは\u200bやる気\u200bいっぱいです。", {},
                                {}, "", "");
    EXPECT_EQ(data.Title, "エネルギー満タン！⚡️");
    EXPECT_EQ(data.Message, "ヴェイラはやる気いっぱいです。");
}

} // namespace

} // namespace Korvel::Merge
