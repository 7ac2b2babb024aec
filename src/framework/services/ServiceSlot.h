#pragma once

#include "engine/core/Ref.h"

namespace Korvel {

/// What a locator holds: the installed service, and a dummy that answers while there is none.
template <class Interface, class Dummy>
class ServiceSlot {
public:
    Interface& Current() { return _service ? *_service : _dummy; }

    /// Null is ignored.
    void Install(Ref<Interface> service) {
        if (service)
            _service = service;
    }

private:
    Ref<Interface> _service;
    Dummy _dummy;
};

} // namespace Korvel
