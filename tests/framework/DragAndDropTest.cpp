/*
 * Feeds pointer events to pieces managed for dragging and compares the order of their callbacks. A
 * gesture is a press, one frame per point and a release; the target lies at x = 300 and the piece
 * starts at 0.
 */
#include "framework/dragdrop/DragAndDropManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "framework/FrameworkTest.h"
#include "framework/dragdrop/IDraggable.h"
#include "framework/dragdrop/IDroppable.h"

namespace Korvel {
namespace {

using namespace WindowEvents;

struct Piece : Component, IDraggable, IDroppable {
    // Keeps a reference, so the trace must outlive the piece.
    explicit Piece(std::string& trace) : Trace(trace) {}

    bool Locked() const override { return IsLocked; }
    void SetLocked(bool locked) override { IsLocked = locked; }
    void OnBeginDrag(const PointerEvent&) override {
        Trace += "begin ";
        // Otherwise the dragged piece would lie under the finger itself and hide the target from
        // the drop.
        GetNode().SetReceivesPointer(false);
    }
    void OnDrag(const PointerEvent&) override { Trace += "drag "; }
    void OnResetDrag() override { Trace += "reset "; }
    void OnEndDrag(const PointerEvent&) override { Trace += "end "; }
    void OnDrop(const PointerEvent& pointer) override {
        Trace += "drop ";
        if (Swallows)
            pointer.Dragged->DestroyNow();
    }

    std::string& Trace;
    bool IsLocked = false;
    bool Swallows = false;
};

class DragAndDropTest : public FrameworkTest {
protected:
    DragAndDropTest() {
        // Makes pointer distances equal to canvas distances, so positions can be compared
        // directly.
        Canvas::SetScaleFactor(1);
        _target->GetNode().SetPosition({300, 0});
        // The piece is added twice to show that its callbacks still come once.
        for (Piece& piece : {_piece, _piece, _target})
            _manager->Add(piece);
    }

    /// Presses the piece, moves through the points and lets go.
    std::string Gesture(std::vector<float> points) {
        Input::Push(PointerDown{});
        for (const float x : points) {
            Input::Push(PointerMoved{{x, 0}});
            _app.Step();
        }
        // Reads the last point, so the list must not be empty.
        Input::Push(PointerUp{{points.back(), 0}});
        _app.Step();
        return TakeTrace();
    }

    Ref<DragAndDropManager> _manager = Spawn<DragAndDropManager>();
    Ref<Piece> _target = Spawn<Piece>(_trace);
    Ref<Piece> _piece = Spawn<Piece>(_trace);
};

TEST_F(DragAndDropTest, AShortDragDoesNothing) {
    // 9 is still too short; in the next test the drag begins at 10.
    EXPECT_EQ(Gesture({5, 9}), "");
    EXPECT_EQ(_piece->GetNode().Position(), Vector2());
}

TEST_F(DragAndDropTest, ThePieceFollowsTheFingerAndIsDroppedBeforeItsDragEnds) {
    EXPECT_EQ(Gesture({5, 10, 290}), "begin drag drop end ");
    EXPECT_EQ(_piece->GetNode().Position(), (Vector2{290, 0}));
}

// The distance counts from the press, so one motion onto the target is a whole drag.
TEST_F(DragAndDropTest, AFlickOfOneMotionIsDroppedWhereItIsLetGo) {
    // One motion both begins and finishes the drag, so there is no "drag" in between, yet the
    // piece has moved.
    EXPECT_EQ(Gesture({290}), "begin drop end ");
    EXPECT_EQ(_piece->GetNode().Position(), (Vector2{290, 0}));
}

TEST_F(DragAndDropTest, EndingOverNothingResetsFirst) {
    // 150 is away from the target, so no drop comes and the reset takes its place before the end.
    EXPECT_EQ(Gesture({5, 10, 150}), "begin drag reset end ");
}

TEST_F(DragAndDropTest, ALockedPieceIsCancelledUntilItIsAddedUnlocked) {
    _piece->GetNode().Get<DragComponent>()->CancelDrag.Subscribe(Note("cancel"));
    _piece->SetLocked(true);
    // Adding again makes the manager take over the changed lock; the gesture then gives a single
    // cancel and no begin.
    _manager->Add(_piece);
    EXPECT_EQ(Gesture({5, 10, 290}), "cancel ");
    _piece->SetLocked(false);
    _manager->Add(_piece);
    EXPECT_EQ(Gesture({5, 10, 290}), "begin drag drop end ");
}

TEST_F(DragAndDropTest, TheDropMayDestroyThePiece) {
    _target->Swallows = true;
    // The piece is gone after the drop, so its end callback must not be called.
    EXPECT_EQ(Gesture({5, 10, 290}), "begin drag drop ");
}

} // namespace
} // namespace Korvel
