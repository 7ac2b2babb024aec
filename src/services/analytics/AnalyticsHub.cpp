/*
 * Passes what happens in the game to the analytics sinks, each event to those that take it. Once
 * created, the hub installs itself and listens for popups, adverts and the count of rewarded
 * videos. Admit logs an event and holds back an administrator's; currency then goes through Source
 * when gained and Sink when spent. The cost of producers is gathered in a shared store first, and
 * sent after a pause.
 */
#include "services/analytics/AnalyticsHub.h"

#include <map>

#include <fmt/format.h>

#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/prices/CounterConsumers.h"
#include "data/rewards/Reward.h"
#include "engine/core/Statics.h"
#include "framework/adverts/AdvertService.h"
#include "framework/core/Debugger.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/serialization/EnumName.h"
#include "services/analytics/Sinks.h"
#include "widgets/popups/IPopup.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

constexpr Color LogColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float ProductionQuietSeconds = 0.5f;

/// What producers have cost since it was last reported. It outlives a hub.
struct Production {
    std::map<ConsumerType, int> Amounts;
    RoutineHandle Flush;
};

Static<Production> production;

} // namespace

AnalyticsHub::AnalyticsHub(const Wiring& sinks)
    : _adjust(sinks.Attribution), _firebase(sinks.AppAnalytics), _ga(sinks.ProductAnalytics), _pf(sinks.Telemetry),
      _fb(sinks.SocialEvents), _crashlytics(sinks.CrashLog), _bb(sinks.CustomEvents) {}

void AnalyticsHub::OnCreated() {
    Install(*this);
    PopupService::AnyPopupOpened().Subscribe(this, &AnalyticsHub::PopupService_AnyPopupOpened);
    // No handler is named here: changes arrive as messages, at OnReceiveMessage.
    PlayerData::Statistics().RewardedVideos.Subscribe(this);
    AdvertService::Current().RewardedVideoAdShowed.Subscribe(this, &AnalyticsHub::RewardedVideoAdShowed);
    AdvertService::Current().AdRevenued.Subscribe(this, &AnalyticsHub::AdRevenued);
}

// Must undo each subscription made in OnCreated. One added there needs its match here, or it could
// call a hub that is gone.
void AnalyticsHub::OnUninstalled() {
    PopupService::AnyPopupOpened().Unsubscribe(this);
    PlayerData::Statistics().RewardedVideos.Unsubscribe(this);
    AdvertService::Current().RewardedVideoAdShowed.Unsubscribe(this);
    AdvertService::Current().AdRevenued.Unsubscribe(this);
}

void AnalyticsHub::OnDestroy() {
    if (!IsInitialized())
        return;
    Reset();
    BaseComponent::OnDestroy();
}

void AnalyticsHub::Log(std::string_view title, std::string_view text) {
    Debugger::Log(fmt::format("Tracker:{} => {}", title, text), LogColor);
}

bool AnalyticsHub::Admit(std::string_view title, std::string_view text) {
    // Logged before the test, so an administrator's events still show in the log.
    Log(title, text);
    return !PlayerData::Info().IsAdmin;
}

bool AnalyticsHub::Admit(std::string_view title, const ResourceEntry& entry) {
    return Admit(title, fmt::format("currency:{}, amount:{}, itemType:{}, itemID:{}", entry.Currency, entry.Amount,
                                    entry.ItemType, entry.ItemID));
}

bool AnalyticsHub::AdmitPayment(const Consumer& price, const ResourceEntry& entry) {
    // Admit stands first so that payments of every kind are logged; only those in a currency go
    // on.
    return Admit("Sink", entry) && dynamic_cast<const ICurrencyConsumer*>(&price);
}

void AnalyticsHub::Source(const ResourceEntry& entry) {
    _ga->NewSourceEvent(entry);
    _bb->NewSourceEvent(entry);
}

void AnalyticsHub::Sink(const ResourceEntry& entry) {
    _ga->NewSinkEvent(entry);
    _bb->NewSinkEvent(entry);
}

void AnalyticsHub::Sources(const Rewards& rewards, const std::string& itemType, const std::string& itemID) {
    for (const auto& reward : rewards) {
        if (dynamic_cast<const ICurrencyReward*>(reward.get()))
            Source(ResourceEntry::Of(*reward, itemType, itemID));
    }
}

void AnalyticsHub::CustomerSources(const Rewards& rewards, const std::string& itemID) {
    for (const auto& reward : rewards) {
        // Rewards go one at a time, so each gets its own log line, even one that Sources then
        // passes over for not being a currency.
        if (Admit("Source", ResourceEntry::Of(*reward, "InGame", itemID)))
            Sources({reward}, "InGame", itemID);
    }
}

/// Players tap producers in bursts, and each burst makes one entry.
void AnalyticsHub::OnItemProduced(const Product&, const Consumer& price) {
    if (!AdmitPayment(price, ResourceEntry::Of(price, "InGame", "ItemProduced")))
        return;
    // Each payment restarts the wait: three taps that cost 1 of the same type, 0.3 seconds apart,
    // make one entry of 3, half a second after the last.
    production->Flush.Stop();
    production->Amounts[price.Type()] += price.Amount();
    production->Flush = CoroutineManager::StartCoroutine(FlushProduction(price.Type()));
}

Routine AnalyticsHub::FlushProduction(ConsumerType type) {
    co_await Yielders::GetRealtime(ProductionQuietSeconds);
    // The hub may have changed during the wait, so the current tracker is asked for only now. The
    // amount is taken and zeroed only if that is a hub; otherwise it stays for a later flush.
    if (auto* hub = dynamic_cast<AnalyticsHub*>(&Current()))
        hub->Sink({EnumName(type), std::exchange(production->Amounts[type], 0), "InGame", "ItemProduced", {}});
}

void AnalyticsHub::VideoWatched(const std::string& name, const std::string& matchID) {
    _bb->OnRewardedWatched(name, matchID);
    _crashlytics->OnRewardedWatched(name);
}

void AnalyticsHub::PopupService_AnyPopupOpened(IPopup& popup) {
    const std::string name = popup.GetName();
    // This is Log and not Admit, so popups are reported for administrators too.
    Log("Popup", name);
    _bb->OnPopupOpened(name);
    _crashlytics->OnPopupOpened(name);
    _pf->OnPopupOpened(name);
}

void AnalyticsHub::OnReceiveMessage(const RewardedVideosSubscriberMessage&) {
    // A message that was posted before a reset still arrives after it.
    if (!IsInitialized() || !Admit("RewardedVideosCompleted"))
        return;
    // The message itself is not read; the count is taken as it stands when the message arrives.
    const int count = PlayerData::Statistics().RewardedVideos.Value();
    _adjust->OnRewardedVideosCompleted(count);
    _firebase->OnRewardedVideosCompleted(count);
    _bb->OnRewardedVideosCompleted(count);
    _crashlytics->OnRewardedVideosCompleted(count);
    _fb->OnRewardedVideosCompleted(count);
}

void AnalyticsHub::RewardedVideoAdShowed(std::shared_ptr<RewardRequest>) {
    _fb->OnRewardedVideoAdShowed();
}

void AnalyticsHub::AdRevenued(const JsonMap& data) {
    Debugger::LogSuccess("---Revenued---");
    // Revenue does not pass through Admit, so an administrator's impressions count as well.
    _firebase->OnAdRevenued(data);
    _fb->OnAdRevenued(data);
}

} // namespace Korvel::Merge
