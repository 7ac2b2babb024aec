/*
 * Runs steps through QueueCommandExecutor and reads their lives from Trace: a name for a
 * beginning, "~" and the name for a destruction, "." for the end of a run. The queue and the input
 * lock are global, so the tests also check whether input is free again. Ending a step begins the
 * next within the same call, which is why the order in Trace matters.
 */
#include "widgets/App.h"
#include "widgets/WidgetTest.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {

namespace {

namespace Queue = QueueCommandExecutor;

/// Writes its name when it begins, and "~" and its name when it is destructed.
struct Step : QueueCommand {
    std::string Name;
    // Points at the fixture's string and must be set before the step is queued, since both
    // handlers write through it unchecked.
    std::string* Trace = nullptr;
    std::function<void(Step&)> Work;

    void OnBegin() override {
        *Trace += Name;
        // The name is already written, so a step whose work throws still shows that it began.
        if (Work)
            Work(*this);
    }
    void OnDestructed() override { *Trace += '~' + Name; }
};

class PopupQueue : public WidgetTest {
protected:
    /// The queue alone owns the step.
    Ref<Step> Add(std::string name, std::function<void(Step&)> work = {}) {
        const auto step = std::make_shared<Step>();
        step->Name = std::move(name);
        step->Trace = &Trace;
        step->Work = std::move(work);
        Queue::Add(step);
        return step;
    }

    void Begin() {
        Queue::Begin([this] { Trace += '.'; });
    }
};

TEST_F(PopupQueue, LocksInputWhileAStepIsBusyAndHonoursOtherKeys) {
    const auto first = Add("a");
    const auto second = Add("b");
    Begin();
    EXPECT_FALSE(Input::IsEnabled());
    first->Activate();
    EXPECT_TRUE(Input::IsEnabled());
    App.Run(1);
    first->End();
    EXPECT_FALSE(Input::IsEnabled());

    // Keys are not counted: disabled twice, "Other" is released by a single call. Until then it
    // keeps input off even though the queue has finished.
    Merge::App::DisabledEventSystem("Other");
    Merge::App::DisabledEventSystem("Other");
    second->End();
    EXPECT_EQ(Trace, "a~ab~b.");
    EXPECT_FALSE(Queue::IsStarted());
    EXPECT_FALSE(Input::IsEnabled());
    Merge::App::EnabledEventSystem("Other");
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(PopupQueue, SkipsAStepThatEndedBeforeItsTurn) {
    Add("a")->End();
    // Called on the step itself as it begins, so b ends inside its own beginning. The steps a and
    // c ended earlier and are destructed without ever beginning.
    Add("b", &Step::End);
    Add("c")->End();
    Begin();
    EXPECT_EQ(Trace, "~a~cb~b.");
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(PopupQueue, StepsMayAddEndTwiceAndFailInsideTheirOwnBeginning) {
    Add("a", [this](Step& step) {
        // Goes behind b, which is queued before the run starts. The first End then runs b and c to
        // the finish before it returns, so the second End writes its "~a" after the dot. It does
        // not move the queue on again.
        Add("c", &Step::End);
        step.End();
        step.End();
    });
    Add("b", [](Step&) { throw std::runtime_error("no popup"); });
    Begin();
    EXPECT_EQ(Trace, "a~abc~c.~a");
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(PopupQueue, CancellingDestructsTheRestAndTheCallbackMayBeginAnotherRun) {
    Add("a", &Step::Cancel);
    Add("b");
    Add("c");
    // Cancelling a drops b and c unbegun and then calls this. The new run stops at d, which never
    // ends, so the queue stays started and input stays locked.
    Queue::Begin([this] {
        Add("d");
        Begin();
        Trace += '!';
    });
    EXPECT_EQ(Trace, "a~b~cd!");
    EXPECT_TRUE(Queue::IsStarted());
    EXPECT_FALSE(Input::IsEnabled());
}

TEST_F(PopupQueue, ARunBegunDuringAnotherDoesNotWait) {
    const auto first = Add("a");
    const auto second = Add("b");
    Queue::Begin([this] { Trace += "replaced"; });
    // Begins b at once, though a is still busy, and its callback takes the place of the first,
    // which is never called.
    Begin();
    second->End();
    EXPECT_EQ(Trace, "ab~b.");
    App.Step();
    first->End();
    EXPECT_TRUE(Input::IsEnabled());
}

} // namespace

} // namespace Korvel::Merge
