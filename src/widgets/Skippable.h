#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class SkipButton;

/// A piece of the story that the player can cut short with the scene's skip button.
class Skippable : public BaseComponent {
public:
    Event<Skippable&> Began;
    /// With whether it was skipped.
    Event<Skippable&, bool> Ended;

    void Begin();
    void End(bool skip = false);

protected:
    virtual void OnBegin() = 0;
    virtual void OnEnd(bool skip) = 0;

private:
    Ref<SkipButton> _button;
};

} // namespace Korvel::Merge
