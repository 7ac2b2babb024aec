#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "flow/tutorials/TutorialStep.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {

class Board;
class GameManager;
class GameMode;

/// A script that waits for its moment, teaches one thing and is destroyed. It counts as done from when it begins, but
/// one that can resume and was under way when the game stopped comes back at the next start.
///
/// End leaves nothing behind: it undoes the step, releases the input and stops every handler and routine of the
/// tutorial at once, so a subclass unsubscribes only from what must not reach it while it still runs. A tutorial that
/// begins on the board also ends when the board closes.
class Tutorial : public BaseComponent {
public:
    Event<Tutorial&> Saved;
    Event<Tutorial&> Began;
    Event<Tutorial&> Completed;

    explicit Tutorial(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }
    /// One that is not saved may begin any number of times, and never counts as active.
    bool CanSaved() const { return _canSaved; }
    void SetCanSaved(bool canSaved) { _canSaved = canSaved; }
    bool IsRunning() const { return _hasBegun && !IsDestroyed(); }
    /// Whether it can begin again, where it stopped, after the game stopped while it ran.
    virtual bool CanResume() const { return false; }

    /// For the manager.
    void Initialize(GameManager& manager, bool isResuming = false);
    void End();

protected:
    /// Before the game has finished starting. This one waits for that, and calls Manager_Initialized.
    virtual void OnInitialize();
    /// The usual place to attach the trigger: the items of the saved board are there by now.
    virtual void Manager_Initialized() {}
    virtual void OnBegin() = 0;
    virtual void OnEnd() {}
    virtual void OnSaved();

    /// Does nothing if the tutorial has begun before. One that ends inside OnBegin is not saved.
    void Begin();
    /// Whether it began in an earlier run, and waits to be taken up again.
    bool IsResuming() const { return _isResuming; }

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
    Ref<GameManager> _manager;
    std::shared_ptr<TutorialStep> _step;
    bool _canSaved = true;
    bool _isResuming = false;
    bool _hasBegun = false;
    bool _isEnding = false;
};

} // namespace Korvel::Merge
