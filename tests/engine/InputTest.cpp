/*
 * Feeds pointer events into Input and compares what the components under the pointer report, then
 * asks Canvas directly which node a point hits. Recorder and its two subclasses write each
 * callback into one trace string owned by the fixture. Play pushes a batch of events, runs one
 * step and hands the trace back emptied, so each comparison covers its own batch. The later tests
 * skip the events and check hits against worked positions.
 */
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Korvel::Engine {
namespace {

using namespace WindowEvents;

struct Recorder : Component {
    explicit Recorder(std::string& trace) : Trace(trace) {}

    void Note(const std::string& what) {
        Trace += GetNode().Name() + ':' + what + ' ';
        // Switches input off from inside the callback whose name equals LocksAt, after the
        // callback is in the trace.
        if (what == LocksAt)
            Input::SetEnabled(false);
    }

    std::string& Trace;
    std::string LocksAt;
};

struct Pressable : Recorder, IPressHandler {
    using Recorder::Recorder;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Movable : Recorder, IDragHandler, IDropHandler {
    using Recorder::Recorder;
    void OnPointerBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnPointerDrag(const PointerEvent&) override { Note("drag"); }
    // Tells a drag that ended over a node from one that was cancelled or let go over nothing.
    void OnPointerEndDrag(const PointerEvent& event) override { Note(event.Hit ? "end" : "end-nowhere"); }
    void OnPointerDrop(const PointerEvent&) override { Note("drop"); }
};

class InputTest : public testing::Test {
protected:
    // A square of 100 units whose centre lies x to the right of its parent's centre, so at the
    // root it covers x - 50 to x + 50.
    static Ref<Node> Square(const char* name, float x, Node& parent = Scene::Root()) {
        const Ref<Node> node = parent.AddChild(name, Placement::Centered({100, 100}, {x, 0}));
        node->SetHitTarget(true);
        return node;
    }

    std::string Play(std::initializer_list<WindowEvent> events) {
        for (const WindowEvent& event : events)
            Input::Push(event);
        _application.Step();
        return std::exchange(_trace, {});
    }

    // Declared before the application and so destroyed after it, because the recorders in the
    // scene hold references to it.
    std::string _trace;
    Application _application;
};

TEST_F(InputTest, AClickNeedsTheReleaseOnThePressedNode) {
    const Ref<Node> button = Square("A", 0);
    button->Add<Pressable>(_trace);
    // The label covers the button and takes the hit, but it has no handler, so the press goes to
    // its parent.
    Square("Label", 0, button);
    EXPECT_EQ(Play({PointerDown{}, PointerMoved{{20, 0}}, PointerUp{{20, 0}}}), "A:down A:up A:click ");
    // At 300 the pointer is off the button, which still hears the release but gets no click.
    EXPECT_EQ(Play({PointerDown{}, PointerUp{{300, 0}}}), "A:down A:up ");
}

TEST_F(InputTest, ADragPassesAThresholdAndDropsOnTheTopHitOnly) {
    const Ref<Node> item = Square("A", 0);
    item->Add<Pressable>(_trace);
    item->Add<Movable>(_trace);
    Square("Under", 200)->Add<Movable>(_trace);
    Square("Top", 200)->Add<Movable>(_trace);
    // Two units are below the threshold, so no drag begins yet.
    EXPECT_EQ(Play({PointerDown{}, PointerMoved{{2, 0}}}), "A:down ");
    // Under and Top both lie at 200. Top was added later and is drawn above, so it alone gets the
    // drop, which comes before the dragged item's end.
    EXPECT_EQ(Play({PointerMoved{{200, 0}}, PointerUp{{200, 0}}}), "A:begin A:drag A:up Top:drop A:end ");
}

TEST_F(InputTest, DraggingAListEndsThePressOfAButtonInIt) {
    const Ref<Node> list = Square("List", 0);
    list->Add<Movable>(_trace);
    Square("Button", 0, list)->Add<Pressable>(_trace);
    // The button is released as soon as the list's drag begins. It gets no click, although the
    // pointer at 30 is still over it.
    EXPECT_EQ(Play({PointerDown{}, PointerMoved{{30, 0}}, PointerUp{{30, 0}}}),
              "Button:down List:begin Button:up List:drag List:drop List:end ");
}

TEST_F(InputTest, SwitchingInputOffInsideAHandlerCancelsTheGestureAndIgnoresTheNext) {
    Square("A", 0)->Add<Movable>(_trace)->LocksAt = "drag";
    // The drag ends at once with no hit, and the release still waiting in the same batch is
    // ignored.
    EXPECT_EQ(Play({PointerDown{}, PointerMoved{{30, 0}}, PointerUp{{30, 0}}}), "A:begin A:drag A:end-nowhere ");

    Input::SetEnabled(true);
    Square("B", 200)->Add<Pressable>(_trace)->LocksAt = "click";
    const Vector2 at{200, 0};
    // The first click switches input off, so the second press and release leave nothing in the
    // trace.
    EXPECT_EQ(Play({PointerDown{at}, PointerUp{at}, PointerDown{at}, PointerUp{at}}), "B:down B:up B:click ");
}

TEST_F(InputTest, HitsFollowSortingOrderClippingAndTheHitSwitch) {
    const Ref<Node> window = Square("Window", -80);
    // Window covers -130 to -30, and Inner, 80 to the right of it, covers -50 to 50, the same as
    // Cover.
    const Ref<Node> inner = Square("Inner", 80, window);
    const Ref<Node> cover = Square("Cover", 0);
    EXPECT_EQ(Canvas::HitTest({}), cover);

    inner->SetSortingOrder(5);
    window->SetClipsChildren(true);
    // The origin lies outside Window's clip, yet Inner is hit there: its own sorting order lifts
    // it above Cover and out of the clip.
    EXPECT_EQ(Canvas::HitTest({}), inner);

    inner->SetSortingOrder({});
    cover->SetReceivesPointer(false);
    // Without its own order Inner is cut off at -30 again, so the origin hits nothing while -40
    // still hits Inner.
    EXPECT_FALSE(Canvas::HitTest({}));
    EXPECT_EQ(Canvas::HitTest({-40, 0}), inner);
}

TEST_F(InputTest, AHitEndsAtTheEdgesOfTheNodeAndOfItsClip) {
    const Ref<Node> square = Square("Square", 200);
    const Ref<Node> window = Square("Window", -200);
    window->SetHitTarget(false);
    window->SetClipsChildren(true);
    const Ref<Node> wide = Square("Wide", 0, window);
    // Wide would reach from -350 to -50, but the clip leaves -250 to -150. Both nodes are
    // therefore tested with edges 50 from their centres.
    wide->SetSize({300, 300});
    // Half a unit inside and outside every edge, so that a probe off by one unit in any direction gets one wrong.
    for (const auto& [node, centre] : {std::pair{square, Vector2{200, 0}}, std::pair{wide, Vector2{-200, 0}}}) {
        for (const Vector2 side : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            EXPECT_EQ(Canvas::HitTest(centre + side * 49.5f), node) << node->Name() << " inside " << side.X << side.Y;
            EXPECT_FALSE(Canvas::HitTest(centre + side * 50.5f)) << node->Name() << " outside " << side.X << side.Y;
        }
    }
}

TEST_F(InputTest, AHitSeesEveryChangeToTheTreeAtOnce) {
    // No step runs in this test, so each query must take in the changes made just before it.
    const Ref<Node> panel = Square("Panel", 0);
    const Ref<Node> button = Square("Button", 0, panel);
    EXPECT_EQ(Canvas::HitTest({}), button);

    button->SetAnchoredPosition({300, 0});
    EXPECT_EQ(Canvas::HitTest({}), panel);
    EXPECT_EQ(Canvas::HitTest({300, 0}), button);
    panel->SetAnchoredPosition({0, 300});
    EXPECT_EQ(Canvas::HitTest({300, 300}), button);
    // Half a turn about the panel's centre at (0, 300) carries the button from (300, 300) to
    // (-300, 300). Halving the scale then brings it to (-150, 300).
    panel->SetRotation(180);
    EXPECT_EQ(Canvas::HitTest({-300, 300}), button);
    panel->SetScale(0.5f);
    EXPECT_EQ(Canvas::HitTest({-150, 300}), button);
    button->SetSize({50, 50});
    EXPECT_FALSE(Canvas::HitTest({-120, 300}));

    button->SetActive(false);
    EXPECT_FALSE(Canvas::HitTest({-150, 300}));
    button->SetActive(true);
    button->SetHitTarget(false);
    EXPECT_FALSE(Canvas::HitTest({-150, 300}));
    button->SetHitTarget(true);
    const Ref<Node> cover = Square("Cover", 0);
    cover->SetAnchoredPosition({-150, 300});
    EXPECT_EQ(Canvas::HitTest({-150, 300}), cover);
    // Moves Cover behind the panel, so the panel's child is on top again.
    cover->SetAsFirstSibling();
    EXPECT_EQ(Canvas::HitTest({-150, 300}), button);
    button->DestroyNow();
    EXPECT_EQ(Canvas::HitTest({-150, 300}), cover);
}

} // namespace
} // namespace Korvel::Engine
