#pragma once

#include <memory>

#include "engine/core/Namespace.h"
#include "engine/core/Ref.h"

namespace Korvel {
class Cooldown;
}

namespace Korvel::Merge {

class Board;
class CustomerTaskManager;
class GameManager;
class GameMode;
class Item;
class TutorialManager;
class TutorialPointer;

/// When the player leaves the board alone for a few seconds, points at the most useful thing to do next.
class IdleHints : public Object {
public:
    IdleHints(TutorialManager& tutorials, GameManager& manager);

    /// The seconds to wait; a player who knows the game is left in peace for longer.
    static float GetInterval();

    /// Takes the hand away and stops waiting.
    void Remove();
    /// Waits afresh, unless a tutorial runs, an item is being dragged or the board is closed.
    void Resume();

private:
    using Pointer = Ref<TutorialPointer>;

    void CreateCooldown();
    void RemovePointer();
    void Cooldown_Elapsed();
    void SetDrag(bool isDrag);

    // Each of these shows a hand if it has something to suggest.
    Pointer CheckNotepad() const;
    Pointer CheckEarned() const;
    Pointer CheckReadyCustomer() const;
    Pointer CheckMerge() const;
    Pointer CheckBoardAvailable() const;
    Pointer CheckEnergy() const;
    Pointer ProducerTap() const;
    Pointer TapOn(Ref<Item> item) const;
    Ref<Item> FindProducer() const;

    Ref<TutorialManager> _tutorials;
    Ref<GameManager> _manager;
    Ref<GameMode> _mode;
    Ref<Board> _board;
    Ref<CustomerTaskManager> _tasks;
    std::shared_ptr<Cooldown> _cooldown;
    Pointer _pointer;
    bool _isBoardActive = false;
    bool _isDrag = false;
};

} // namespace Korvel::Merge
