#pragma once

#include <string>

#include "framework/core/BaseComponent.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Engine {
class Figure;
}

namespace Korvel::Merge {

/// Dresses a figure when it starts: first as its template says, then as the theme does.
class AnimAttachmentComponent : public BaseComponent {
public:
    struct Wiring {
        Ref<Figure> Animation;
        /// Its key in the theme's attachments.
        std::string ID;
        /// By slot.
        OrderedMap<std::string, std::string> Attaches;
    };

    explicit AnimAttachmentComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnStart() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
