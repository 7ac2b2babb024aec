#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// Shows a value within a range, and if it has a handle lets the player set it.
class Slider : public Component, public IPressHandler, public IDragHandler {
public:
    struct Wiring {
        /// Its fill amount follows the value.
        Ref<Image> Fill;
        /// A child that moves along the slider's width.
        Ref<Node> Handle;
        float Min = 0;
        float Max = 1;
        bool WholeNumbers = false;
    };

    Event<float> ValueChanged;

    explicit Slider(Wiring wiring) : _wiring(wiring), _value(wiring.Min) {}

    float Min() const { return _wiring.Min; }
    float Max() const { return _wiring.Max; }
    void SetRange(float min, float max);
    float Value() const { return _value; }
    void SetValue(float value);
    float NormalizedValue() const { return Max() > Min() ? (_value - Min()) / (Max() - Min()) : 0; }

private:
    void OnCreated() override;
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;

    Wiring _wiring;
    float _value;
};

} // namespace Korvel::Engine
