#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "framework/core/BaseComponent.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// The sink that reports activation, milestones, adverts and purchases to the social network.
class FacebookAnalyticsManager : public BaseComponent {
public:
    /// Logs a listed milestone if the service is initialised, and tells whether it did.
    bool LogEvent(const std::string& key);

    void OnGameStarted();
    void OnRewardedVideosCompleted(int count);
    void OnLevelCompleted(int level);
    void OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial);
    void OnRewardedVideoAdShowed();
    void OnAdRevenued(const JsonMap& data);
    void OnPurchaseCompleted(const PurchasedProduct& product);

private:
    void OnCreated() override;
    void OnApplicationPause(bool isPaused) override;
    void Activate(Action completed);
};

} // namespace Korvel::Merge
