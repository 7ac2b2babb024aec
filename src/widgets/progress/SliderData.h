#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class SliderProgress;

/// A whole number within a range, for other components to mirror.
class SliderData : public BaseComponent {
public:
    Event<int> ValueChanged;

    int Value() const { return _value; }
    void SetValue(int value);
    int Min() const { return _min; }
    void SetMin(int min) { _min = min; }
    int Max() const { return _max; }
    void SetMax(int max) { _max = max; }

private:
    int _value = 0;
    int _min = 0;
    int _max = 5;
};

/// Shows as many of its nodes as the value says.
class ActivePassiveSliderDataSync : public BaseComponent {
public:
    ActivePassiveSliderDataSync(Ref<SliderData> slider, std::vector<Ref<Node>> items)
        : _slider(slider), _items(std::move(items)) {}

private:
    void OnStart() override;
    void ShowFirst(int count);

    Ref<SliderData> _slider;
    std::vector<Ref<Node>> _items;
};

/// Shows the value on a bar that begins at 1.
class ProgressBarSliderDataSync : public BaseComponent {
public:
    ProgressBarSliderDataSync(Ref<SliderData> slider, Ref<SliderProgress> progress)
        : _slider(slider), _progress(progress) {}

private:
    void OnStart() override;
    void Mirror();

    Ref<SliderData> _slider;
    Ref<SliderProgress> _progress;
};

} // namespace Korvel::Merge
