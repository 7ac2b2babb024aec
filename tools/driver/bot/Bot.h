#pragma once

#include <initializer_list>

#include "driver/Driver.h"
#include "engine/scene/Node.h"

namespace Korvel::Drive {

class BoardPlan;

/// Plays as a patient player who spends no diamonds would. It looks at the game's objects to decide, but acts only
/// through the pointer.
class Bot {
public:
    explicit Bot(Driver& driver) : _driver(driver) {}

    /// One action, or a wait, or some time away.
    void TakeTurn();

private:
    // Each of these says whether it did anything.
    bool AnswerPopup();
    bool SignProfile();
    bool FollowHand();
    bool PlayHome();
    bool PlayBoard();
    bool Serve();
    bool Work(const BoardPlan& plan);
    bool MakeRoom(const BoardPlan& plan);

    bool Tap(const Node& node);
    bool TapFirst(std::initializer_list<const char*> targets);

    Driver& _driver;
    /// The turns in a row in which nothing could be done.
    int _idleTurns = 0;
    int _turnsWithoutEnergy = 0;
};

} // namespace Korvel::Drive
