#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <string>

namespace Korvel::Merge {

/// What quests and their commands need of the map. A scroll position runs from 0, the room's left end, to 1.
class IMap {
public:
    virtual ~IMap() = default;

    virtual std::string ID() const = 0;
    /// The position that centres a point of the room. Near the ends it lies outside the range.
    virtual float GetTargetHorizontalNormalizedPos(Vector2 anchoredPosition) const = 0;
    /// An animated request replaces the one under way, which then never calls back.
    virtual void SetHorizontalPosition(float position, bool immediately, float duration = 0, float delay = 0,
                                       Action completed = {}) = 0;
    /// Whether the player may drag the room.
    virtual void SetEnabledScroll(bool enabled) = 0;
};

} // namespace Korvel::Merge
