#pragma once

#include "engine/core/Math.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// What the manager of a game scene offers to the rest of it, through App.
class BaseGameManager : public BaseComponent {
public:
    Event<> Initialized;

    bool IsInitialized() const { return _isInitialized; }

    /// That of the game mode's board, which this layer cannot look into.
    virtual Vector2 CellSize() const = 0;

protected:
    /// Called once, at the end of the start-up.
    virtual void OnInitialized() {
        _isInitialized = true;
        Initialized.Raise();
    }

private:
    bool _isInitialized = false;
};

} // namespace Korvel::Merge
