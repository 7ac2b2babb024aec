/*
 * Passes progress, currency flows, purchases and video outcomes on to the product-analytics
 * service. OnStart initialises the service before it subscribes to the adverts, and keeps the
 * provider's name for the advert events that follow. The handler of a shown video stores the
 * placement and starts its timer, and the pause handler stops and resumes the timer under that
 * same placement.
 */
#include "services/analytics/GameAnalyticsManager.h"

#include <fmt/format.h>

#include "data/adverts/RewardData.h"
#include "engine/sdk/IProductAnalytics.h"
#include "engine/sdk/Sdk.h"
#include "framework/adverts/AdvertService.h"
#include "framework/core/Debugger.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

using Flow = IProductAnalytics::Flow;

IProductAnalytics& Service() {
    return Sdk::Get<IProductAnalytics>();
}

// The pointer form of any_cast gives null, and does not throw, when the request carries another
// type. It matches only a shared_ptr<RewardData> exactly. The result is a bare pointer into the
// request, so it must not outlive it.
const RewardData* DataOf(const RewardRequest* request) {
    const auto* data = request ? std::any_cast<std::shared_ptr<RewardData>>(&request->Data) : nullptr;
    return data ? data->get() : nullptr;
}

} // namespace

void GameAnalyticsManager::OnStart() {
    BaseComponent::OnStart();
    Service().SubscribeToImpressions();
    Service().Initialize();

    IAdvertisementManager& adverts = AdvertService::Current();
    adverts.RewardedVideoAdResult.Subscribe(this, &GameAnalyticsManager::Advert_RewardedVideoAdResult);
    adverts.RewardedVideoAdShowed.Subscribe(this, &GameAnalyticsManager::Advert_RewardedVideoAdShowed);
    // An advertisement that cannot name its provider leaves the name empty, and the events are
    // sent with it so.
    if (const auto provider = adverts.GetAdvertisement().As<IAdvertisementProvider>())
        _provider = provider->GetProviderName();
}

void GameAnalyticsManager::OnApplicationPause(bool isPaused) {
    // Until a video with reward data has been shown there is no timer to stop or resume.
    if (_currentPlacement.empty())
        return;
    if (isPaused) {
        Debugger::LogWarning("GameAnalytics.PauseTimer:" + _currentPlacement);
        Service().PauseTimer(_currentPlacement);
    } else {
        Debugger::LogWarning("GameAnalytics.ResumeTimer:" + _currentPlacement);
        Service().ResumeTimer(_currentPlacement);
    }
}

void GameAnalyticsManager::Advert_RewardedVideoAdShowed(std::shared_ptr<RewardRequest> request) {
    const RewardData* data = DataOf(request.get());
    // Without reward data there is no placement to time, and the stored one stays as it was.
    if (!data)
        return;
    _currentPlacement = data->Placement;
    Debugger::LogWarning("GameAnalytics.StartTimer:" + _currentPlacement);
    Service().StartTimer(_currentPlacement);
}

// Unlike the handler of a shown video, this one reports a request without reward data too, with an
// empty placement. Any result but Rewarded counts as FailedShow.
void GameAnalyticsManager::Advert_RewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request) {
    const RewardData* data = DataOf(request.get());
    const std::string placement = data ? data->Placement : "";
    const std::string action = result == RewardedResult::Rewarded ? "RewardReceived" : "FailedShow";
    Debugger::LogWarning(fmt::format("GameAnalytics.NewAdEvent:{}, RewardedVideo, {}, {}", action, _provider, placement));
    Service().NewAdEvent(action, "RewardedVideo", _provider, placement);
}

void GameAnalyticsManager::NewSourceEvent(const ResourceEntry& entry) {
    Service().NewResourceEvent(Flow::Source, entry.Currency, entry.Amount, entry.ItemType, entry.ItemID);
}

void GameAnalyticsManager::NewSinkEvent(const ResourceEntry& entry) {
    Service().NewResourceEvent(Flow::Sink, entry.Currency, entry.Amount, entry.ItemType, entry.ItemID);
}

void GameAnalyticsManager::OnLevelCompleted(int level) {
    Service().NewProgressionCompleted("Level", level);
}

void GameAnalyticsManager::OnQuestCompleted(const std::string& map, int index) {
    Service().NewProgressionCompleted(map, index);
}

// The name is the one that quests of the map use; the absent index marks the map as a whole.
void GameAnalyticsManager::OnMapCompleted(const std::string& map) {
    Service().NewProgressionCompleted(map, std::nullopt);
}

void GameAnalyticsManager::OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial) {
    Service().NewDesignEvent("Tutorial:" + EnumName(tutorial));
}

void GameAnalyticsManager::OnSentMail() {
    Service().NewDesignEvent("ContactUs");
}

// The price goes out in whole hundredths: 4.99 is sent as 499.
void GameAnalyticsManager::OnPurchaseCompleted(const PurchasedProduct& product, const std::string& cardType) {
    Service().NewBusinessEvent(product.CurrencyCode, product.PriceInHundredths, "diamonds", product.ID, cardType);
}

} // namespace Korvel::Merge
