#pragma once

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
class Slider;
} // namespace Korvel::Engine

namespace Korvel::Merge {

/// A progress bar, with an icon if it has one.
class Progress : public BaseUIComponent {
public:
    Ref<Image> Icon() const { return _icon; }

    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    virtual float Min() const = 0;
    virtual void SetMin(float min) = 0;
    virtual float Max() const = 0;
    virtual void SetMax(float max) = 0;

    void Initialize(float value, float min, float max);
    void Reset();

protected:
    explicit Progress(Ref<Image> icon) : _icon(icon) {}

private:
    Ref<Image> _icon;
};

/// Shows where the value lies in its range.
class SliderProgress : public Progress {
public:
    explicit SliderProgress(Ref<Slider> slider, Ref<Image> icon = nullptr) : Progress(icon), _slider(slider) {}

    float Value() const override;
    void SetValue(float value) override;
    float Min() const override;
    void SetMin(float min) override;
    float Max() const override;
    void SetMax(float max) override;

private:
    Ref<Slider> _slider;
};

/// Its value is the fill amount itself, from 0 to 1, whatever the range says.
class FilledImageProgress : public Progress {
public:
    explicit FilledImageProgress(Ref<Image> image, Ref<Image> icon = nullptr) : Progress(icon), _image(image) {}

    float Value() const override;
    void SetValue(float value) override;
    float Min() const override { return _min; }
    void SetMin(float min) override { _min = min; }
    float Max() const override { return _max; }
    void SetMax(float max) override { _max = max; }

private:
    Ref<Image> _image;
    float _min = 0;
    float _max = 0;
};

} // namespace Korvel::Merge
