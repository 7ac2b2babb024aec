#pragma once

namespace Korvel {

/// Follows the game clock, once registered with TimerController.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;

    /// On every tick.
    virtual void OnUpdated() = 0;
    /// The seconds are those spent away, and 0 when the focus is lost.
    virtual void OnFocused(bool focus, float seconds) = 0;
};

} // namespace Korvel
