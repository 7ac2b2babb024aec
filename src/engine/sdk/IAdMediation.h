#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Korvel::Engine {

/// Describes one advert.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string Placement;
};

/// The service that finds and plays rewarded videos. Every report comes on a later frame than its call.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    Event<> Initialized;
    Event<const AdInfo&> Loaded;
    /// These two come with the error's text.
    Event<const std::string&> LoadFailed;
    Event<const std::string&> DisplayFailed;
    Event<const AdInfo&> ReceivedReward;
    Event<const AdInfo&> Hidden;
    Event<const AdInfo&> RevenuePaid;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    /// The placement may be empty.
    virtual void ShowRewardedAd(const std::string& unit, const std::string& placement) = 0;
    virtual void ShowMediationDebugger() = 0;
};

} // namespace Korvel::Engine
