/*
 * Drives two kinds of bar through one interface: a slider that holds both value and range, and an
 * image whose fill amount is the value.
 */
#include "widgets/progress/Progress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Korvel::Merge {

void Progress::Initialize(float value, float min, float max) {
    SetMax(max);
    SetMin(min);
    // The value goes last, so that a slider gets it with the new range already in place.
    SetValue(value);
}

void Progress::Reset() {
    SetValue(0);
    SetMin(0);
    SetMax(1);
}

float SliderProgress::Value() const {
    return _slider->Value();
}

void SliderProgress::SetValue(float value) {
    _slider->SetValue(value);
}

float SliderProgress::Min() const {
    return _slider->Min();
}

void SliderProgress::SetMin(float min) {
    _slider->SetRange(min, Max());
}

float SliderProgress::Max() const {
    return _slider->Max();
}

void SliderProgress::SetMax(float max) {
    _slider->SetRange(Min(), max);
}

float FilledImageProgress::Value() const {
    return _image->FillAmount();
}

void FilledImageProgress::SetValue(float value) {
    _image->SetFillAmount(value);
}

} // namespace Korvel::Merge
