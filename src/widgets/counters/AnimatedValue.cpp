#include "widgets/counters/AnimatedValue.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Korvel::Merge {

void AnimatedValue::SetValue(int value, bool animated) {
    _currentValue = value;
    if (animated) {
        _timer = 0;
        _isCompleted = false;
    } else {
        _displayedValue = value;
    }
    _savedDisplayedValue = _displayedValue;
}

void AnimatedValue::OnUpdate() {
    if (_displayedValue == _currentValue)
        return;
    _timer += Time::Delta();
    // A float could not hold every large count, and the number would never arrive.
    const double start = _savedDisplayedValue;
    _displayedValue = RoundToInt(start + (_currentValue - start) * Clamp01(_timer / _duration));
    Changed.Raise(_displayedValue);
    if (_displayedValue == _currentValue && !std::exchange(_isCompleted, true))
        Completed.Raise();
}

} // namespace Korvel::Merge
