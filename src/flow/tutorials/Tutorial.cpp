/*
 * Carries a tutorial from waiting to destruction. Initialize stores the managers and the resumed
 * step, then by default waits for the game manager. Begin may leave a saved tutorial in the
 * manager's queue; otherwise it runs OnBegin and raises Saved and Began. Step makes a step object
 * on first use and EndStep gives it up, so the next call of Step starts a new one.
 */
#include "flow/tutorials/Tutorial.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/selection/BoardSelectorManager.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "flow/game/GameManager.h"
#include "flow/tutorials/TutorialManager.h"
#include "widgets/App.h"

namespace Korvel::Merge {

void Tutorial::Initialize(TutorialManager& tutorials, GameManager& manager, std::optional<int> resumedStep) {
    _tutorials = tutorials;
    _manager = manager;
    _resumedStep = resumedStep;
    OnInitialize();
}

void Tutorial::OnInitialize() {
    _manager->Initialized.Subscribe(this, &Tutorial::Manager_Initialized);
}

void Tutorial::Begin() {
    if (_isEnding || (_hasBegun && _canSaved))
        return;
    // Two lessons on screen at once would cover each other's cards and hands.
    if (_canSaved && _tutorials->WaitsForTurn(*this))
        return;
    _hasBegun = true;
    if (_canSaved && Mode().Transition().Visible())
        Mode().Transition().HideStarted.Subscribe(this, &Tutorial::End);
    OnBegin();
    // OnBegin may have called End, which has raised Completed by now; a start must not be reported
    // after it.
    if (_isEnding)
        return;
    OnSaved();
    Began.Raise(*this);
}

void Tutorial::Reach(int step) {
    if (_canSaved && !_isEnding)
        StepReached.Raise(*this, step);
}

void Tutorial::OnSaved() {
    if (_canSaved)
        Saved.Raise(*this);
}

void Tutorial::End() {
    // Several handlers can lead here, and OnEnd or a Completed handler may call it again; only the
    // first call passes.
    if (std::exchange(_isEnding, true))
        return;
    EndStep();
    // A routine stopped in the middle of LockUntil does not reach its own UnlockInput.
    UnlockInput();
    OnEnd();
    // Raised before the destruction because the manager's handler still reads the ID and compares
    // the address.
    Completed.Raise(*this);
    Destruct();
    GetNode().DestroyNow();
}

GameManager& Tutorial::Manager() const {
    return _manager;
}

GameMode& Tutorial::Mode() const {
    return _manager->GameMode();
}

Board& Tutorial::GetBoard() const {
    return Mode().GetBoard();
}

Vector2 Tutorial::CellPosition(Coord coord) const {
    return GetBoard().GetWorldPosition(coord);
}

TutorialStep& Tutorial::Step() {
    if (!_step)
        _step = std::make_shared<TutorialStep>();
    return *_step;
}

void Tutorial::EndStep() {
    if (!_step)
        return;
    _step->End();
    // End can be called from a handler that this step owns, so the step is handed on rather than
    // released here.
    Frame::Retire(std::exchange(_step, nullptr));
}

void Tutorial::EndWhenGone(Item& item) {
    item.Destructed.Subscribe(&Step(), [this] { End(); });
}

void Tutorial::SelectAgain(Item& item) {
    if (IsResuming())
        Mode().GetBoardSelectorManager().Select(item);
}

void Tutorial::OnLateUpdate() {
    if (_step)
        _step->KeepRaised();
}

void Tutorial::LockInput() {
    App::DisabledEventSystem(GetNode().Name());
}

void Tutorial::UnlockInput() {
    App::EnabledEventSystem(GetNode().Name());
}

Routine Tutorial::LockUntil(std::function<bool()> isReady, float secondsAtMost) {
    if (isReady())
        co_return;
    LockInput();
    const double deadline = Time::Scaled() + secondsAtMost;
    // Capturing by reference holds across the wait because isReady and deadline live in the
    // coroutine's frame. With a limit of 2, a wait begun at 10 gives up at 12.
    co_await Wait::Until([&] { return isReady() || Time::Scaled() >= deadline; });
    UnlockInput();
}

Routine Tutorial::LockUntilLanded(Ref<Item> item) {
    return LockUntil([item] { return !item || !item->IsInitialized() || !item->IsMoving(); }, 2);
}

} // namespace Korvel::Merge
