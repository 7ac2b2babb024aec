/*
 * Holds a whole number and keeps two kinds of display in step with it. Both subscribe on start and
 * also show the current value, because a change made earlier was announced before they listened.
 */
#include "widgets/progress/SliderData.h"

#include "engine/scene/Node.h"
#include "widgets/progress/Progress.h"

namespace Korvel::Merge {

void SliderData::SetValue(int value) {
    // The new value is stored before the event, so a handler that reads Value() sees it. An equal
    // value raises nothing.
    if (std::exchange(_value, value) != value)
        ValueChanged.Raise(value);
}

void ActivePassiveSliderDataSync::OnStart() {
    ShowFirst(0);
    _slider->ValueChanged.Subscribe(this, &ActivePassiveSliderDataSync::ShowFirst);
    ShowFirst(_slider->Value());
    BaseComponent::OnStart();
}

void ActivePassiveSliderDataSync::ShowFirst(int count) {
    if (count > std::ssize(_items))
        return;
    for (int index = 0; index < std::ssize(_items); ++index)
        _items[index]->SetActive(index < count);
}

void ProgressBarSliderDataSync::OnStart() {
    _slider->ValueChanged.Subscribe(this, &ProgressBarSliderDataSync::Mirror);
    Mirror();
    BaseComponent::OnStart();
}

/// The range is taken anew each time, because a track may be filled after it has started.
void ProgressBarSliderDataSync::Mirror() {
    _progress->Initialize(static_cast<float>(_slider->Value()), 1, static_cast<float>(_slider->Max()));
}

} // namespace Korvel::Merge
