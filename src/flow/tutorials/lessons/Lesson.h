#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

/// A step of the first game. One that the game stopped in the middle of comes back at the next start, where it stopped.
class Lesson : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

    bool CanResume() const override { return true; }
};

} // namespace Korvel::Merge
