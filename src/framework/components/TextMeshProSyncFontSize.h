#pragma once

#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// Gives the text on its node the size to which another has shrunk. It looks again only if its own size is changed.
class TextMeshProSyncFontSize : public BaseComponent {
public:
    struct Wiring {
        Ref<Text> Target;
        /// Added to the target's size.
        float Factor = 0;
    };
    explicit TextMeshProSyncFontSize(Wiring wiring) : _target(wiring.Target), _factor(wiring.Factor) {}

private:
    void OnCreated() override { _text = GetNode().Get<Text>(); }
    void OnUpdate() override;

    Ref<Text> _target;
    float _factor;
    Ref<Text> _text;
    float _currentSize = -1;
};

} // namespace Korvel
