#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace Korvel::Engine {

/// Where an installation came from.
struct Attribution {
    std::optional<std::string> AdGroup, AdID, Campaign, ClickLabel, CostCurrency, CostType, Creative, InstallReferrer,
        Network, TrackerName, TrackerToken;
    std::optional<double> CostAmount;
};

/// The service that ties installations and their milestones to advertising campaigns.
class IAttribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error };

    struct Configuration {
        std::string AppToken;
        IAttribution::Environment Environment = IAttribution::Environment::Production;
        IAttribution::LogLevel LogLevel = IAttribution::LogLevel::Info;
        std::uint32_t SecretID = 0;
        std::array<std::uint32_t, 4> Secret{};

        std::function<void(const std::string&)> Logged;
        Action EventSucceeded, EventFailed, SessionSucceeded, SessionFailed, DeepLinkDeferred;
        std::function<void(const Attribution&)> AttributionChanged;
    };

    struct Revenue {
        double Amount = 0;
        std::string Currency;
    };

    struct TrackedEvent {
        /// What the token stands for. Unlike the token, it may be logged.
        std::string Name;
        std::string Token;
        std::optional<IAttribution::Revenue> Revenue;
    };

    virtual ~IAttribution() = default;

    virtual void Start(Configuration configuration) = 0;
    virtual void TrackEvent(const TrackedEvent& event) = 0;
    /// Takes the token of the push service.
    virtual void SetDeviceToken(const std::string& token) = 0;
};

} // namespace Korvel::Engine
