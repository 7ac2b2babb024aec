#pragma once

#include <functional>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

enum class DependencyStatus { Available, Unavailable, CheckFailed };

/// Finds out whether the app-analytics platform has all that it needs on this device.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;

    /// Answers on a later frame.
    virtual void CheckAndFix(std::function<void(DependencyStatus)> answer) = 0;
};

} // namespace Korvel::Engine
