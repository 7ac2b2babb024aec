#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class GameManager;
class IdleHints;
class Tutorial;

/// Starts those of the tutorials below its node that the player has not had, in their order, and remembers the ones
/// that begin. Several may be under way, but one lesson is taught at a time: one whose moment comes while another runs
/// waits for that to end. While none runs, it gives idle hints.
class TutorialManager : public BaseComponent {
public:
    Event<Tutorial&> TutorialBegan;

    /// Once the board and the map are there, and before the game manager reports that it has started.
    void Initialize(GameManager& manager);
    bool IsActive() const { return !_tutorials.empty(); }
    /// Whether the tutorial, which is about to begin, must wait for the lesson that runs; it is given its turn then.
    bool WaitsForTurn(Tutorial& tutorial);

private:
    /// A tutorial that waits for its turn, and whether the board was open when its moment came.
    struct Waiting {
        Ref<Merge::Tutorial> Tutorial;
        bool IsOnBoard;
    };

    void Register(Tutorial& tutorial);
    void Tutorial_Began(Tutorial& tutorial);
    void Tutorial_Completed(Tutorial& tutorial);
    Routine PassTurn();
    bool IsBoardOpen() const;

    Ref<GameManager> _manager;
    std::shared_ptr<IdleHints> _hints;
    std::vector<Ref<Tutorial>> _tutorials;
    std::vector<Waiting> _waiting;
    RoutineHandle _passing;
};

} // namespace Korvel::Merge
