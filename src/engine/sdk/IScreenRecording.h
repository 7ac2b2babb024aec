#pragma once

#include <string>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// The service that records a player's screen, to be watched later.
class IScreenRecording {
public:
    virtual ~IScreenRecording() = default;

    /// The properties are a JSON object.
    virtual void SetUserIdentifier(const std::string& id, const std::string& properties) = 0;
    virtual bool IsRecording() const = 0;
    /// Carries on with the same visit and the same user.
    virtual void StartRecording(int framesPerSecond) = 0;
    virtual void StopRecording() = 0;
};

} // namespace Korvel::Engine
