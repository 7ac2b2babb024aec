#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// A whole number that counts smoothly to each new value.
class AnimatedValue : public BaseComponent {
public:
    /// With the number to show.
    Event<int> Changed;
    Event<> Completed;

    explicit AnimatedValue(float duration = 0.8f) : _duration(duration) {}

    /// The value that it counts to.
    int Value() const { return _currentValue; }
    /// Without the animation no event is raised.
    void SetValue(int value, bool animated);

private:
    void OnUpdate() override;

    float _duration;
    float _timer = 0;
    int _currentValue = 0;
    int _savedDisplayedValue = 0;
    int _displayedValue = 0;
    bool _isCompleted = true;
};

} // namespace Korvel::Merge
