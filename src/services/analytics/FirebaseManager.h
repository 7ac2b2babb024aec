#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "framework/core/BaseComponent.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// The sink that logs milestones and advert impressions to the app-analytics platform, once that is ready.
class FirebaseManager : public BaseComponent {
public:
    /// Logs a milestone if it is a listed one.
    void LogEvent(const std::string& key);

    void OnGameStarted();
    void OnLevelCompleted(int level);
    void OnRewardedVideosCompleted(int count);
    void OnPurchaseCompleted(const PurchasedProduct& product) { LogEvent(product.ID); }
    void OnMapCompleted(int mapIndex);
    void OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial);
    void OnOutOfEnergy();
    void OnOutOf(const std::string& currency);
    void OnAdRevenued(const JsonMap& data);
};

} // namespace Korvel::Merge
