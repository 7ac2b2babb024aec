#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "framework/adverts/IAdvertisement.h"
#include "framework/core/BaseComponent.h"
#include "services/analytics/ResourceEntry.h"

namespace Korvel::Merge {

/// The sink of the product-analytics service: progress, currency flows, purchases, and how each video ended.
class GameAnalyticsManager : public BaseComponent {
public:
    void NewSourceEvent(const ResourceEntry& entry);
    void NewSinkEvent(const ResourceEntry& entry);
    void OnLevelCompleted(int level);
    void OnQuestCompleted(const std::string& map, int index);
    void OnMapCompleted(const std::string& map);
    void OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial);
    void OnSentMail();
    void OnPurchaseCompleted(const PurchasedProduct& product, const std::string& cardType);

private:
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
    void Advert_RewardedVideoAdShowed(std::shared_ptr<RewardRequest> request);
    void Advert_RewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request);

    std::string _provider;
    /// That of the last video, whose timer stands still while the game is paused.
    std::string _currentPlacement;
};

} // namespace Korvel::Merge
