#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "flow/tutorials/TutorialStep.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {

class Board;
class GameManager;
class GameMode;
class TutorialManager;

/// A script that waits for its moment, teaches one thing and is destroyed. It counts as done from when it begins, but one
/// that was under way when the game stopped comes back at the next start, at the step it had reached, as soon as what
/// that step is about can be found again.
///
/// End leaves nothing behind: it undoes the step, releases the input and stops every handler and routine of the
/// tutorial at once, so a subclass unsubscribes only from what must not reach it while it still runs. A tutorial that
/// begins on the board also ends when the board closes.
class Tutorial : public BaseComponent {
public:
    Event<Tutorial&> Saved;
    Event<Tutorial&> Began;
    Event<Tutorial&> Completed;
    /// With the step that a saved one has come to.
    Event<Tutorial&, int> StepReached;

    explicit Tutorial(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }
    /// One that is not saved may begin any number of times, and never counts as active.
    bool CanSaved() const { return _canSaved; }
    void SetCanSaved(bool canSaved) { _canSaved = canSaved; }
    bool IsRunning() const { return _hasBegun && !IsDestroyed(); }

    /// For the manager, with the step reached in an earlier run if it was under way when that ended.
    void Initialize(TutorialManager& tutorials, GameManager& manager, std::optional<int> resumedStep = {});
    void End();
    /// For the manager, when the lesson that kept this one waiting has ended.
    void TakeTurn() { OnTurn(); }

protected:
    /// Before the game has finished starting. This one waits for that, and calls Manager_Initialized.
    virtual void OnInitialize();
    /// The usual place to attach the trigger: the items of the saved board are there by now.
    virtual void Manager_Initialized() {}
    virtual void OnBegin() = 0;
    virtual void OnEnd() {}
    virtual void OnSaved();
    /// Looks again at what was to begin it, which may have gone while it waited, and begins. This one begins as it was.
    virtual void OnTurn() { Begin(); }

    /// Does nothing if the tutorial has begun before. One that ends inside OnBegin is not saved. While another lesson
    /// runs, this one waits, and is given its turn when that ends.
    void Begin();
    /// Whether it began in an earlier run, and waits to be taken up again.
    bool IsResuming() const { return _resumedStep.has_value(); }
    /// The step that it had reached then, which it had recorded; 0 when it is not resuming.
    int ResumedStep() const { return _resumedStep.value_or(0); }
    /// Records that it has come to this step, which it takes up again if the game stops before it ends.
    void Reach(int step);

    GameManager& Manager() const;
    GameMode& Mode() const;
    Board& GetBoard() const;
    /// Also of a cell beyond the board's edge.
    Vector2 CellPosition(Coord coord) const;

    /// Handlers subscribed with `&Step()` as their owner end with the step.
    TutorialStep& Step();
    virtual void EndStep();
    /// Ends the tutorial if the item is destructed during this step.
    void EndWhenGone(Item& item);
    /// Of one that is resuming: selects the item as the merge that brought it had left it, so that one tap uses it.
    void SelectAgain(Item& item);

    /// Under the name of the tutorial's node, which is that of its class.
    void LockInput();
    void UnlockInput();
    /// These lock the input only for as long as they wait, and never wait for ever.
    Routine LockUntil(std::function<bool()> isReady, float secondsAtMost);
    /// Goes straight on if the item is at rest or gone.
    Routine LockUntilLanded(Ref<Item> item);

private:
    void OnLateUpdate() override;

    std::string _id;
    Ref<TutorialManager> _tutorials;
    Ref<GameManager> _manager;
    std::shared_ptr<TutorialStep> _step;
    bool _canSaved = true;
    std::optional<int> _resumedStep;
    bool _hasBegun = false;
    bool _isEnding = false;
};

} // namespace Korvel::Merge
