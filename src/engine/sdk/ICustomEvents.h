#pragma once

#include "engine/sdk/EventParameters.h"

namespace Korvel::Engine {

/// The analytics service that takes events of any name. It understands text parameters only.
class ICustomEvents {
public:
    virtual ~ICustomEvents() = default;

    virtual void Initialize() = 0;
    virtual void StartPushNotifications() = 0;
    virtual void NewCustomEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserAttribute(const std::string& key, const std::string& value) = 0;
};

} // namespace Korvel::Engine
