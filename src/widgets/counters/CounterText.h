#pragma once

#include <string>

#include "framework/core/BaseUIComponent.h"
#include "widgets/counters/AnimatedValue.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// Shows the AnimatedValue on its node in the label on its node.
class CounterText : public BaseUIComponent {
public:
    explicit CounterText(std::string prefix = {}) : _prefix(std::move(prefix)) {}

    int Value() const { return _animatedValue->Value(); }
    /// Without the animation the caption stays as it is: set that too.
    void SetValue(int value, bool animated) { _animatedValue->SetValue(value, animated); }
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

private:
    void OnCreated() override;

    std::string _prefix;
    Ref<Text> _label;
    Ref<AnimatedValue> _animatedValue;
    std::string _text;
};

} // namespace Korvel::Merge
