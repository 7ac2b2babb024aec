/*
 * Joins a label and an AnimatedValue on one node, so that each Changed event rewrites the caption
 * as the prefix followed by the new number.
 */
#include "widgets/counters/CounterText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge {

void CounterText::OnCreated() {
    _label = GetNode().Get<Text>();
    _animatedValue = GetNode().GetOrAdd<AnimatedValue>();
    _animatedValue->Changed.Subscribe(this, [this](int value) { SetText(_prefix + std::to_string(value)); });
}

void CounterText::SetText(std::string text) {
    _text = std::move(text);
    if (_label)
        _label->SetText(_text);
}

} // namespace Korvel::Merge
