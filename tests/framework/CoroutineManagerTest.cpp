/*
 * Starts routines on a spawned host component and checks when their callbacks run, or that they
 * never do once the host is stopped.
 */
#include "framework/routines/CoroutineManager.h"

#include <gmock/gmock.h>

#include "framework/FrameworkTest.h"
#include "framework/routines/CoroutineUtil.h"

namespace Korvel {
namespace {

using namespace CoroutineManager;
using CoroutineManagerTest = FrameworkTest;

TEST_F(CoroutineManagerTest, RoutinesEndWithTheHostAndNoneStartWithoutOne) {
    Initialize(Spawn<Component>());
    StartCoroutine(CoroutineUtil::WaitAndDo(0.1f, Note("pending")));
    Stop();
    // Without a host the call returns a false value and logs an error instead of throwing.
    EXPECT_FALSE(StartCoroutine(CoroutineUtil::WaitAndDo(0.1f, Note("hostless"))));
    _app.Run(1);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_THAT(_log, testing::ElementsAre(testing::HasSubstr("Coroutine Manager is not initialized.")));
}

TEST_F(CoroutineManagerTest, CallsBackAfterFramesAndDelays) {
    Initialize(Spawn<Component>());
    // The condition holds at once, so the half second alone holds this back, until the fifth frame
    // of 0.1.
    StartCoroutine(StartCoroutine(CoroutineUtil::WaitUntil([] { return true; }, Note("delayed")), 0.5f));
    WaitForFrame(Note("third"), 3);
    WaitForNextFrame(Note("end"));
    WaitForNextUpdate(Note("update"));
    WaitForFrame(Note("now"), 0);
    for (int frame = 0; frame < 5; ++frame) {
        _trace += '|';
        _app.Step(0.1);
    }
    // A wait of 0 frames runs before the first bar. "update" precedes "end" in the same frame,
    // though it was requested later.
    EXPECT_EQ(TakeTrace(), "now |update end ||third ||delayed ");
}

} // namespace
} // namespace Korvel
