/*
 * Covers the framework's small services: component lifetime events, sorting overrides, singletons,
 * the advert fallback and the coloured log. Handlers write into a trace that TakeTrace returns and
 * empties, so each check sees only what happened since the last one.
 */
#include <gmock/gmock.h>

#include "framework/FrameworkTest.h"
#include "framework/adverts/AdvertService.h"
#include "framework/adverts/DummyAdvertisementManager.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/core/Debugger.h"
#include "framework/core/SingletonComponent.h"
#include "framework/services/AlertService.h"

namespace Korvel {
namespace {

using ComponentTest = FrameworkTest;

TEST_F(ComponentTest, DestructIsReportedAtOnceAndDestructionAtTheEndOfTheFrame) {
    const auto component = Spawn<BaseComponent>();
    component->Started.Subscribe(Note("started"));
    // Writes "ended" if the component already counts as destroyed when the signal comes, and
    // "live" if not.
    component->Destructed.Subscribe([this](BaseComponent& sender) { Note(sender.IsDestroyed() ? "ended" : "live")(); });
    component->Destroyed.Subscribe(Note("destroyed"));
    _app.Run(0.1);
    component->Destruct();
    EXPECT_EQ(TakeTrace(), "started ended ");
    // The Destroyed signal waits for this frame, and only then does the reference turn null.
    _app.Step();
    EXPECT_EQ(TakeTrace(), "destroyed ");
    EXPECT_FALSE(component);
}

TEST_F(ComponentTest, EndingTheSortingOverrideForgetsTheOrder) {
    const auto component = Spawn<BaseUIComponent>();
    component->SetSortingOrder(80);
    component->SetOverrideSorting(true);
    EXPECT_EQ(component->SortingOrder(), 80);
    component->SetOverrideSorting(false);
    // The node holds no order at all now, rather than 80 or 0.
    EXPECT_FALSE(component->GetNode().SortingOrder());
}

struct Lonely : SingletonComponent<Lonely> {};

TEST_F(ComponentTest, ASingletonSurvivesLoadsAndIsNotMadeAgain) {
    const auto instance = Lonely::Instance();
    Scene::Current().Register("Next", [](Node&) {});
    Scene::Current().Load("Next");
    // The load is carried out by this step, so the singleton is checked in the new scene.
    _app.Step();
    ASSERT_TRUE(instance);
    EXPECT_EQ(Lonely::Instance(), instance);
    instance->GetNode().DestroyNow();
    // Once destroyed it stays gone: asking again gives null instead of a second instance.
    EXPECT_FALSE(Lonely::Instance());
}

TEST_F(ComponentTest, TheAdvertDummyPaysAtOnceUntilAManagerIsInstalled) {
    // Without a manager the dummy becomes current, and it signals and pays within the call itself.
    AdvertService::Initialize(nullptr);
    auto& dummy = AdvertService::Current();
    dummy.RewardedVideoAdShowed.Subscribe(Note("showed"));
    dummy.RewardedVideoAdResult.Subscribe(Note("result"));
    dummy.ShowRewardedVideo(std::make_shared<RewardRequest>(Note("paid"), nullptr));
    EXPECT_EQ(TakeTrace(), "showed result paid ");

    auto manager = std::make_shared<DummyAdvertisementManager>();
    manager->Initialized.Subscribe(Note("init"));
    AdvertService::Initialize(manager);
    // A null must not displace the installed manager.
    AdvertService::Initialize(nullptr);
    EXPECT_EQ(&AdvertService::Current(), manager.get());
    EXPECT_EQ(TakeTrace(), "init ");
    // Drops the last owning reference. The service does not keep the manager alive and falls back
    // to the very same dummy.
    manager.reset();
    EXPECT_EQ(&AdvertService::Current(), &dummy);
}

TEST_F(ComponentTest, TheLogMarksKindsByColourAndCanBeSwitchedOff) {
    AlertService::Show("a\r\nb", AlertType::Warning);
    AlertService::Show("fine", AlertType::Success);
    Debugger::SetEnabled(false);
    Debugger::LogError("unheard");
    // Line breaks are removed, a warning gets colour and bold, a success stays plain. ElementsAre
    // allows no further entry, so "unheard" was never logged.
    EXPECT_THAT(_log, testing::ElementsAre("<color=#FFEB04><b>ab</b></color>", "fine"));
}

} // namespace
} // namespace Korvel
