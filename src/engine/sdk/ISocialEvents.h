#pragma once

#include "engine/core/Callback.h"
#include "engine/sdk/EventParameters.h"

namespace Korvel::Engine {

/// A social network's service for app events.
class ISocialEvents {
public:
    virtual ~ISocialEvents() = default;

    virtual bool IsInitialized() const = 0;
    /// Answers on a later frame.
    virtual void Initialize(Action completed) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const EventParameters& parameters) = 0;
};

} // namespace Korvel::Engine
