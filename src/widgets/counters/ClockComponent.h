#pragma once

#include "engine/ui/Image.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

/// A small clock face that fills up.
class ClockComponent : public BaseUIComponent {
public:
    explicit ClockComponent(Ref<Image> progress) : _progress(progress) {}

    Engine::Color Color() const { return _progress->Tint(); }
    void SetColor(Engine::Color color) { _progress->SetTint(color); }
    /// From 0 to 1.
    void Fill(float value) { _progress->SetFillAmount(value); }

private:
    Ref<Image> _progress;
};

} // namespace Korvel::Merge
