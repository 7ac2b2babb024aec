#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class GameManager;
class IdleHints;
class Tutorial;

/// Starts those of the tutorials below its node that the player has not had, in their order, and remembers the ones
/// that begin. While none runs, it gives idle hints.
class TutorialManager : public BaseComponent {
public:
    Event<Tutorial&> TutorialBegan;

    /// Once the board and the map are there, and before the game manager reports that it has started.
    void Initialize(GameManager& manager);
    bool IsActive() const { return !_tutorials.empty(); }

private:
    void Register(Tutorial& tutorial);
    void Tutorial_Began(Tutorial& tutorial);
    void Tutorial_Completed(Tutorial& tutorial);

    std::shared_ptr<IdleHints> _hints;
    std::vector<Ref<Tutorial>> _tutorials;
};

} // namespace Korvel::Merge
