#pragma once

#include "engine/sdk/EventParameters.h"

namespace Korvel::Engine {

/// The app-analytics platform. It may be used once IDependencyCheck has found it available.
class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The platform's crash reporter, whose reports end with the latest lines of this log.
class ICrashLog {
public:
    virtual ~ICrashLog() = default;

    virtual void Log(const std::string& line) = 0;
};

} // namespace Korvel::Engine
