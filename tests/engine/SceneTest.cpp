/*
 * Checks the life of nodes and components from creation to teardown, scene loads made at once or
 * in parts, the phases of a frame, routines, placement and requests to redraw. Most tests add
 * Probe components that write their callbacks into one trace, step the application by hand and
 * compare the trace with the exact order expected. Taken empties the trace as it reads it, so each
 * comparison covers what happened since the last one. Loads and deferred destruction take effect
 * in a step, which is why steps stand between a call and its check.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/LogHook.h"
#include "engine/core/Time.h"
#include "engine/core/TimedCall.h"
#include "engine/scene/Application.h"

namespace Korvel::Engine {
namespace {

class SceneTest : public testing::Test {
protected:
    /// Writes each of its callbacks into the test's trace.
    struct Probe : Component {
        explicit Probe(std::string& trace) : Trace(trace) {}

        // Gives entries such as "A:created ", where the trailing space keeps one entry apart from
        // the next.
        void Note(const char* what) { Trace += GetNode().Name() + ':' + what + ' '; }
        void OnCreated() override { Note("created"); }
        void OnEnabled() override { Note("enabled"); }
        void OnStart() override { Note("start"); }
        void OnDisabled() override { Note("disabled"); }
        void OnDestroy() override { Note("destroy"); }
        void OnApplicationFocus(bool) override { Note("focus"); }
        void OnApplicationPause(bool) override { Note("pause"); }
        void OnApplicationQuit() override { Note("quit"); }

        std::string& Trace;
    };
    /// Keeps its node across loads as it is made, as the game's audio and advert managers do.
    struct Keeping : Probe {
        using Probe::Probe;
        void OnCreated() override {
            // Runs first so that the trace shows the creation before the node is kept.
            Probe::OnCreated();
            Scene::Current().KeepAcrossLoads(GetNode());
        }
    };

    Ref<Probe> AddProbe(const char* name, Node& parent = Scene::Root()) {
        return parent.AddChild(name)->Add<Probe>(_trace);
    }
    // Called without using the result, it throws away what the set-up has written.
    std::string Taken() { return std::exchange(_trace, {}); }

    // Wait is taken by value, as the routine goes on after its caller has returned. The text is a
    // bare pointer and must last as long, which the string literals passed here do.
    Routine NoteAfter(Wait wait, const char* text) {
        co_await wait;
        _trace += text;
    }
    // Awaits in turn a routine of its own, one that is already running, and a predicate that turns
    // true once the test has taken the trace.
    Routine Nested(RoutineHandle other) {
        _trace += "begun ";
        co_await NoteAfter(Wait::Seconds(0.5f), "inner ");
        co_await other;
        co_await Wait::Until([this] { return _trace.empty(); });
        _trace += "ended ";
    }
    // The action may stop this routine or destroy its owner in the middle of a step. The rest of
    // that step must still run, but nothing after the next await.
    Routine ThenGoOn(Action action) {
        co_await Wait::NextFrame();
        action();
        _trace += "same-step ";
        co_await Wait::NextFrame();
        _trace += "next-step ";
    }

    // Outlives the application, being declared before it, since probes hold references to this
    // string.
    std::string _trace;
    Application _application;
};

TEST_F(SceneTest, AComponentStartsOnceAndOnlyWhenActive) {
    const Ref<Node> parent = Scene::Root().AddChild("Parent");
    parent->SetActive(false);
    const Ref<Probe> probe = AddProbe("A", parent);
    _application.Step();
    // Under an inactive parent the component is created but neither enabled nor started.
    EXPECT_EQ(Taken(), "A:created ");

    // The second round has no start, which comes once in a component's life however often it is
    // enabled.
    for (const char* expected : {"A:enabled A:start A:disabled ", "A:enabled A:disabled "}) {
        parent->SetActive(true);
        _application.Step();
        parent->SetActive(false);
        EXPECT_EQ(Taken(), expected);
    }

    parent->Destroy();
    // Destroy waits for the step, so the reference is still good here. No "disabled" follows, as
    // the probe was inactive already.
    EXPECT_TRUE(probe);
    _application.Step();
    EXPECT_EQ(Taken(), "A:destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, ALoadTearsDownFirstAndSparesWhatIsKept) {
    Scene::Current().KeepAcrossLoads(AddProbe("Kept")->GetNode());
    AddProbe("Old");
    Scene::Current().Register("next", [this](Node& root) {
        AddProbe("A", root);
        AddProbe("B", root);
    });
    _application.Step();
    Taken();

    Scene::Current().Load("next");
    _application.Run(0.1);
    // The old scene is gone before the new one is made. Each new component is created and enabled
    // before the next one is added, but both start after the whole scene stands. Kept writes
    // nothing.
    EXPECT_EQ(Taken(), "Old:disabled Old:destroy A:created A:enabled B:created B:enabled A:start B:start ");
    // An unregistered name throws at the call and does not wait for the step.
    EXPECT_THROW(Scene::Current().Load("other"), std::invalid_argument);
}

/// A scene made in parts wakes as one made at once would: its components start running only once the last part is
/// made, and in the order of their making, template-like nodes deactivated by a later part never woke at all, and the
/// frames between do nothing else: no game time passes, no kept component updates, nothing is drawn.
TEST_F(SceneTest, AScenesPartsAreMadeAFrameEachAndWakeInTheOrderOfTheirMaking) {
    struct Ticker : Component {
        void OnUpdate() override { ++Updates; }
        int Updates = 0;
    };
    const Ref<Ticker> kept = Scene::Root().AddChild("Kept")->Add<Ticker>();
    Scene::Current().KeepAcrossLoads(kept->GetNode());
    AddProbe("Old");
    Scene::Current().RegisterInParts("parts", [this](Node& root) {
        const Ref<Node> layer = root.AddChild("Layer");
        AddProbe("A", layer);
        const Ref<Node> prototype(&AddProbe("Prototype", layer)->GetNode());
        // Queues a part for a later frame. It captures root by reference, so root must last until
        // the last part has run.
        Scene::Current().ThenMake([this, &root, layer, prototype] {
            AddProbe("B", root);
            // Prototype was made by the first part but has not woken yet, so after this it never
            // reports being enabled.
            prototype->SetActive(false);
            AddProbe("C", layer);
        });
        Scene::Current().ThenMake([this, layer] { AddProbe("D", layer); });
    });
    _application.Step();
    Taken();

    Scene::Current().Load("parts");
    _application.Step();
    EXPECT_EQ(Taken(), "Old:disabled Old:destroy A:created Prototype:created ");
    EXPECT_TRUE(Scene::Current().IsMaking());
    // Until the last part is made, a search from the root must not reach the half-made scene.
    EXPECT_TRUE(Scene::Root().GetAllInChildren<Probe>().empty()) << "A part was found from the root";
    // Drops earlier requests, so that the one found after the scene has woken was made since.
    Frame::TakeRedrawRequest();
    const double time = Time::Scaled();
    const int updates = kept->Updates;
    _application.Step();
    EXPECT_EQ(Taken(), "B:created C:created ");
    _application.Step();
    EXPECT_FALSE(Scene::Current().IsMaking());
    // The order is that of making, not of the tree: B comes before C, although C sits under Layer
    // and Layer is ahead of B.
    EXPECT_EQ(Taken(), "D:created A:enabled B:enabled C:enabled D:enabled ");
    EXPECT_EQ(Time::Scaled(), time);
    EXPECT_EQ(kept->Updates, updates);
    _application.Step();
    EXPECT_EQ(Taken(), "A:start B:start C:start D:start ");
    EXPECT_TRUE(Frame::TakeRedrawRequest());
    EXPECT_GT(Time::Scaled(), time);
    EXPECT_EQ(kept->Updates, updates + 1);
    // In the holder's place: ahead of the kept node, which came before the scene, not of nodes kept after it.
    std::vector<std::string> names;
    for (const Ref<Node>& node : Scene::Root().Children())
        names.push_back(node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Kept", "Layer", "B"}));
}

/// A node that keeps itself across loads as it is made, as the game's audio and advert managers do, moved under the
/// root at once and woke there before the components made ahead of it, and started first. It joins the root with the
/// rest of its scene, in the place that it would have taken in a scene made at once, and wakes and starts in its turn.
TEST_F(SceneTest, ANodeKeptAsASceneIsMadeInPartsWakesInItsTurn) {
    Scene::Current().RegisterInParts("parts", [this](Node& root) {
        const Ref<Node> layer = root.AddChild("Layer");
        AddProbe("A", layer);
        Scene::Current().ThenMake([this, &root, layer] {
            // Its component asks to keep the node while it is being created, in the middle of a
            // part.
            layer->AddChild("K")->Add<Keeping>(_trace);
            AddProbe("B", root);
        });
    });
    Scene::Current().Register("next", [this](Node& root) { AddProbe("N", root); });
    Scene::Current().Load("parts");
    _application.Step();
    EXPECT_EQ(Taken(), "A:created ");
    _application.Step();
    // K is enabled after A, made by the part before, and ahead of B, made after it.
    EXPECT_EQ(Taken(), "K:created B:created A:enabled K:enabled B:enabled ");
    _application.Step();
    EXPECT_EQ(Taken(), "A:start K:start B:start ");
    const auto names = [] {
        std::vector<std::string> names;
        for (const Ref<Node>& node : Scene::Root().Children())
            names.push_back(node->Name());
        return names;
    };
    // K has left Layer for the root and stands right behind it, ahead of B.
    EXPECT_EQ(names(), (std::vector<std::string>{"Layer", "K", "B"}));

    Scene::Current().Load("next");
    _application.Step();
    // K writes nothing, as the load neither disables nor destroys it.
    EXPECT_EQ(Taken(), "A:disabled A:destroy B:disabled B:destroy N:created N:enabled ");
    EXPECT_EQ(names(), (std::vector<std::string>{"K", "N"}));
}

/// What a scene half made has kept across loads outlives another load, as it would had the scene been made at once.
TEST_F(SceneTest, ANodeKeptAsASceneIsMadeInPartsOutlivesALoadBeforeItsLastPart) {
    Scene::Current().RegisterInParts("parts", [this](Node& root) {
        const Ref<Node> layer = root.AddChild("Layer");
        AddProbe("A", layer);
        // Kept during the first part, while the part that makes B is still waiting.
        layer->AddChild("K")->Add<Keeping>(_trace);
        Scene::Current().ThenMake([this, &root] { AddProbe("B", root); });
    });
    Scene::Current().Register("next", [this](Node& root) { AddProbe("N", root); });
    Scene::Current().Load("parts");
    _application.Step();
    EXPECT_EQ(Taken(), "A:created K:created ");
    Scene::Current().Load("next");
    _application.Step();
    // K wakes as it joins the root, before the rest is torn down. A never woke, so it is destroyed
    // without being disabled, and B is never made.
    EXPECT_EQ(Taken(), "K:enabled A:destroy N:created N:enabled ");
    _application.Step();
    EXPECT_EQ(Taken(), "K:start N:start ");
    std::vector<std::string> names;
    for (const Ref<Node>& node : Scene::Root().Children())
        names.push_back(node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"K", "N"}));
}

/// Another load while a scene is made in parts tears down what was made of it, and the rest is never made.
TEST_F(SceneTest, ALoadWhileASceneIsMadeInPartsDropsTheRest) {
    Scene::Current().RegisterInParts("parts", [this](Node& root) {
        AddProbe("A", root);
        Scene::Current().ThenMake([this, &root] { AddProbe("B", root); });
        // Asks for the other scene from within the first part, with B's part already queued.
        Scene::Current().Load("next");
    });
    Scene::Current().Register("next", [this](Node& root) { AddProbe("N", root); });
    Scene::Current().Load("parts");
    _application.Run(0.1);
    EXPECT_EQ(Taken(), "A:created A:destroy N:created N:enabled N:start ");
    EXPECT_FALSE(Scene::Current().IsMaking());
    // With no scene being made there is nothing to add a part to, so the call throws.
    EXPECT_THROW(Scene::Current().ThenMake([] {}), std::logic_error);
}

TEST_F(SceneTest, ShutdownRaisesFocusPauseAndQuitBeforeAnyTeardown) {
    AddProbe("A");
    Taken();
    _application.Shutdown();
    // Neither "disabled" nor "destroy" has been written by the time Shutdown returns, so the quit
    // callbacks find the scene whole.
    EXPECT_EQ(Taken(), "A:focus A:pause A:quit ");
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderAndSurvivesAnException) {
    const Ref<Probe> probe = AddProbe("A");
    // Puts log messages into the trace, which is how the exception's text gets there.
    Log::Received().Subscribe([this](const LogEntry& entry) { _trace += entry.Message; });
    // Started ahead of the next routine but written last, since it waits for the end of the frame.
    probe->StartRoutine(NoteAfter(Wait::EndOfFrame(), "end "));
    probe->StartRoutine(NoteAfter(Wait::NextFrame(), "routine "));
    TimedCall::Every(probe, 1, [this] { _trace += "timed "; });
    Frame::On(FramePhase::Input).Subscribe([&] {
        // Starts one routine from the input phase. Its text must appear in the second step, not in
        // the first.
        if (Time::FrameCount() == 1)
            probe->StartRoutine(NoteAfter(Wait::NextFrame(), "from-input "));
    });
    Frame::Post([this] {
        // A post made from inside a post must wait for the next frame, and it must survive the
        // exception thrown right after it.
        Frame::Post([this] { _trace += "second-post "; });
        throw std::runtime_error("thrown ");
    });
    Taken();

    _application.Step();
    // The exception is logged in its place, and the timed call and the routines behind it still
    // run. The timed call comes in this first step without waiting out its interval.
    EXPECT_EQ(Taken(), "A:start thrown timed routine end ");
    _application.Step();
    EXPECT_EQ(Taken(), "second-post from-input ");
}

TEST_F(SceneTest, ARoutineAwaitsTimeOtherRoutinesAndPredicates) {
    const Ref<Probe> probe = AddProbe("A");
    _application.Step();
    Taken();
    const RoutineHandle other = probe->StartRoutine(NoteAfter(Wait::RealSeconds(2), "real "));
    const RoutineHandle nested = probe->StartRoutine(Nested(other));
    // A routine runs up to its first await inside StartRoutine, so this is there without a step.
    EXPECT_EQ(Taken(), "begun ");

    Time::SetScale(0.5f);
    // At half speed 0.95 s is 0.475 s of game time, just short of the 0.5 awaited. The next 0.05 s
    // completes it.
    _application.Run(0.95);
    EXPECT_EQ(_trace, "");
    _application.Run(0.05);
    EXPECT_EQ(_trace, "inner ");
    // One real second has passed, and the skip adds the other that RealSeconds(2) needs.
    Time::Skip(1);
    _application.Run(0.1);
    // Taking the trace empties it, which makes the last predicate true for the following step.
    EXPECT_EQ(Taken(), "inner real ");
    _application.Step();
    EXPECT_EQ(Taken(), "ended ");
    EXPECT_FALSE(nested);
    // Stopping a routine that has already finished must do no harm.
    nested.Stop();
}

TEST_F(SceneTest, ARoutineThatEndsItselfOrItsOwnerFinishesOnlyItsStep) {
    // Four ways to end a routine from inside itself: directly, by switching its node off, by
    // destroying the node and by destroying the component.
    const std::function<void(Probe&)> endings[]{
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.GetNode().SetActive(false); },
        [](Probe& probe) { probe.GetNode().DestroyNow(); },
        [](Probe& probe) { probe.DestroyComponent(); },
    };
    for (const auto& end : endings) {
        const Ref<Probe> probe = AddProbe("A");
        probe->StartRoutine(ThenGoOn([&] { end(probe); }));
        _application.Run(0.1);
        EXPECT_NE(_trace.find("same-step"), _trace.npos);
        // Also empties the trace for the next ending. The line above must read it first.
        EXPECT_EQ(Taken().find("next-step"), _trace.npos);
    }
}

TEST_F(SceneTest, AChildThatIsRescuedFromADyingParentGoesOnRunning) {
    struct Rescuer : Component {
        // Runs while the child is still attached, the last moment at which it can be moved out.
        void OnDestroy() override { GetNode().Child(0)->SetParent(Scene::Root()); }
    };
    Node& parent = Scene::Root().AddChild("Parent");
    parent.Add<Rescuer>();
    const Ref<Probe> child = AddProbe("Child", parent);
    Taken();

    parent.DestroyNow();
    // The child is not even disabled and enabled again on its way to the root.
    EXPECT_EQ(Taken(), "");
    EXPECT_TRUE(child->IsActiveAndEnabled());
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingKeepsEitherPlace) {
    const Ref<Node> panel = Scene::Root().AddChild("Panel", Placement::Docked(Anchor::TopLeft, {40, -60}, {400, 200}));
    const Ref<Node> inner = panel->AddChild("Inner", Placement::Fill({10, 20, 30, 40}));
    // The root's top left corner is (-540, 960), so the panel starts at (-500, 900). Margins of 10
    // left, 20 top, 30 right and 40 bottom leave 360 by 140 of its 400 by 200.
    EXPECT_EQ(inner->Bounds(), (Rect{{-490, 740}, {-130, 880}}));
    panel->SetSize({800, 200});
    // The margins stay fixed as the panel widens: 800 - 10 - 30 = 760.
    EXPECT_EQ(inner->Size(), (Vector2{760, 140}));

    const Ref<Node> doubled = Scene::Root().AddChild("Doubled", Placement::Centered({100, 100}, {64, 0}));
    doubled->SetScale(2);
    const Rect before = inner->Bounds();
    // Keeps the place on screen although the new parent doubles its children. Keep::Local below
    // keeps the numbers instead and lets the place change.
    inner->SetParent(doubled, Keep::World);
    EXPECT_EQ(inner->Bounds(), before);
    const Vector2 anchored = inner->AnchoredPosition();
    inner->SetParent(panel, Keep::Local);
    EXPECT_EQ(inner->AnchoredPosition(), anchored);
    // A node cannot go under its own descendant, which would close the tree into a ring.
    EXPECT_THROW(panel->SetParent(inner), std::logic_error);
}

TEST_F(SceneTest, OnlyAVisibleChangeAsksForANewPicture) {
    const Ref<Node> hidden = Scene::Root().AddChild("Hidden");
    const Ref<Node> child = hidden->AddChild("Child");
    hidden->SetAlpha(0);
    // Clears what the set-up asked for, so that the checks below see new requests alone.
    Frame::TakeRedrawRequest();

    // The parent's alpha of 0 hides the child, so its change needs no new picture.
    child->SetScale(2);
    _application.Step();
    EXPECT_FALSE(Frame::TakeRedrawRequest());
    hidden->SetAlpha(1);
    EXPECT_TRUE(Frame::TakeRedrawRequest());
}

TEST_F(SceneTest, AnAmbientChangeIsDrawnAtItsOwnRateAndAnyOtherAtOnce) {
    const Ref<Node> node = Scene::Root().AddChild("Breathing");
    const auto breathe = [&] {
        // Lives until the end of the lambda, so the change of scale below counts as ambient, at 15
        // pictures a second.
        const Frame::AmbientMotion ambient(15);
        node->SetScale(node->Scale().X + 0.01f);
    };
    Frame::TakeRedrawRequest();
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        breathe();
        _application.Step();
        // Adds one for each frame that asked for a picture. 60 frames make one second, hence about
        // 15.
        drawn += Frame::TakeRedrawRequest();
    }
    EXPECT_NEAR(drawn, 15, 1);

    breathe();
    EXPECT_FALSE(Frame::TakeRedrawRequest());
    // Made outside the ambient scope, so it asks at once, although the ambient change just before
    // it had to wait.
    node->SetRotation(5);
    EXPECT_TRUE(Frame::TakeRedrawRequest());
}

} // namespace
} // namespace Korvel::Engine
