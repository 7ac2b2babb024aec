/*
 * Declares an abstract interface, with no state of its own, for reporting events of fixed kinds
 * and running timers picked out by a key. None of its methods returns a value, so a caller is not
 * told here whether a report was taken.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// The product-analytics service, whose events come in fixed kinds.
class IProductAnalytics {
public:
    enum class Flow { Source, Sink };

    virtual ~IProductAnalytics() = default;

    /// Lets the service hear of each impression's revenue straight from the ad mediation.
    virtual void SubscribeToImpressions() = 0;
    virtual void Initialize() = 0;

    virtual void NewResourceEvent(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemID) = 0;
    // An empty score differs from a score of 0.
    virtual void NewProgressionCompleted(const std::string& progression, std::optional<int> score) = 0;
    virtual void NewDesignEvent(const std::string& name) = 0;
    // The amount is a whole number of hundredths, so a price of 4.99 goes in as 499.
    virtual void NewBusinessEvent(const std::string& currency, int hundredths, const std::string& itemType,
                                  const std::string& itemID, const std::string& cartType) = 0;
    virtual void NewAdEvent(const std::string& action, const std::string& adType, const std::string& provider,
                            const std::string& placement) = 0;

    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
};

} // namespace Korvel::Engine
