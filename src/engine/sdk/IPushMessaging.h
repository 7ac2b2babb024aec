#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Korvel::Engine {

/// The service through which a server reaches this device.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    Event<const std::string&> TokenReceived;

    /// Both call back on a later frame, whether or not they succeeded. The token itself comes through the event.
    virtual void GetToken(Action completed) = 0;
    virtual void DeleteToken(Action completed) = 0;
};

} // namespace Korvel::Engine
