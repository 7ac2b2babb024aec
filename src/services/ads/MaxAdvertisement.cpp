/*
 * Turns the mediation service's reports into answers to requests for rewarded videos, and keeps
 * the next video on its way. OnInit starts the service, and the base class is initialized only
 * once the service reports back. One request at a time waits in _reward; a hidden video, a failed
 * display or a failed load answers it and empties the slot. A one-second timer brings back loads
 * that failed.
 */
#include "services/ads/MaxAdvertisement.h"

#include <algorithm>
#include <functional>

#include "data/adverts/RewardData.h"
#include "data/catalogues/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/Debugger.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

/// The waits before the loads that follow a failed one.
constexpr float FirstRetrySeconds = 10;
constexpr float LongestRetrySeconds = 300;

IAdMediation& Mediation() {
    return Sdk::Get<IAdMediation>();
}

/// The unit is left out, being one of the account's keys.
void LogReport(const std::string& report, const AdInfo& advert) {
    Debugger::LogWarning(report + ": " + advert.AdFormat + " from " + advert.NetworkName);
}

std::string PlacementOf(const RewardRequest& request) {
    // The pointer form of any_cast gives null instead of throwing when Data is empty or holds
    // another type. The match is exact: a plain RewardData in there would not be found.
    const auto* data = std::any_cast<std::shared_ptr<RewardData>>(&request.Data);
    return data && *data ? (*data)->Placement : std::string();
}

} // namespace

const FieldTable& AppLovinConfiguration::Fields() const {
    static const FieldTable table{{"SdkKey", &AppLovinConfiguration::SdkKey},
                                  {"RewardedKey", &AppLovinConfiguration::RewardedKey}};
    return table;
}

void MaxAdvertisement::OnCreated() {
    _configuration = Catalogue::Load<AppLovinConfiguration>("AppLovinConfiguration");
}

void MaxAdvertisement::OnInit() {
    // Subscribed before Initialize, so that a report raised during that call is not missed.
    Mediation().Initialized.Subscribe(this, &MaxAdvertisement::Mediation_Initialized);
    Mediation().SetSdkKey(_configuration->SdkKey);
    Mediation().Initialize();
}

void MaxAdvertisement::LoadBanner() {
    Debugger::LogError("Banner is not used.");
}

void MaxAdvertisement::LoadInterstitial() {
    Debugger::LogError("Interstitial is not used.");
}

void MaxAdvertisement::LoadRewardedVideo() {
    if (!_isLoading)
        Load();
}

void MaxAdvertisement::Load() {
    Debugger::LogWarning("LoadRewardedVideo");
    // A pending retry is dropped, and readiness is withdrawn until Mediation_Loaded. _failedLoads
    // is left alone, so the waits keep growing over retries that fail.
    _retry.Cancel();
    _isRewardLoaded = false;
    _isLoading = true;
    Mediation().LoadRewardedAd(_configuration->RewardedKey);
}

void MaxAdvertisement::ShowRewardedVideo(std::shared_ptr<RewardRequest> request) {
    Debugger::LogWarning("ShowRewardedVideo");
    _reward = std::move(request);
    // Cleared for each showing, or a reward from the last video would make Mediation_Hidden reward
    // this one too.
    _isRewardReceived = false;
    Mediation().ShowRewardedAd(_configuration->RewardedKey, _reward ? PlacementOf(*_reward) : std::string());
}

void MaxAdvertisement::ShowMediationTestSuite() {
    Debugger::LogError("ShowMediationTestSuite");
    Mediation().ShowMediationDebugger();
}

void MaxAdvertisement::Mediation_Initialized() {
    IAdMediation& mediation = Mediation();
    mediation.Initialized.Unsubscribe(this);
    // A second Init must not make every report count twice.
    if (!std::exchange(_isListening, true)) {
        mediation.Loaded.Subscribe(this, &MaxAdvertisement::Mediation_Loaded);
        mediation.LoadFailed.Subscribe(this, &MaxAdvertisement::Mediation_LoadFailed);
        mediation.DisplayFailed.Subscribe(
            this, [this](const std::string& error) { Fail(RewardedResult::ShowFailed, error); });
        mediation.ReceivedReward.Subscribe(this, &MaxAdvertisement::Mediation_ReceivedReward);
        mediation.Hidden.Subscribe(this, &MaxAdvertisement::Mediation_Hidden);
        mediation.RevenuePaid.Subscribe(this, &MaxAdvertisement::Mediation_RevenuePaid);
    }
    BaseAdvertisement::OnInit();
}

void MaxAdvertisement::Mediation_Loaded(const AdInfo& advert) {
    LogReport("Loaded", advert);
    _isLoading = false;
    _failedLoads = 0;
    _isRewardLoaded = true;
}

void MaxAdvertisement::Mediation_LoadFailed(const std::string& error) {
    _isLoading = false;
    ++_failedLoads;
    // The waits run 10, 20, 40, 80, 160 and then 300 seconds, since the sixth would be 320.
    // Capping the exponent at 10 keeps the shift within an int however many failures follow.
    const float doubled = FirstRetrySeconds * static_cast<float>(1 << std::min(_failedLoads - 1, 10));
    _retrySeconds = std::min(doubled, LongestRetrySeconds);
    _wasOnline = Device::IsOnline();
    _retry.Cancel();
    _retry = TimedCall::Every(*this, 1, std::bind_front(&MaxAdvertisement::Retry_Tick, this), 1);
    // The answer goes last: if it leads to another LoadRewardedVideo, _isLoading is already false
    // and Load cancels the timer just set. Set afterwards, that timer would run beside the new
    // load.
    Fail(RewardedResult::LoadFailed, error);
}

// Runs once a second after a failed load. A connection that returns loads at once: with a
// 40-second wait, offline at tick 5 and online at tick 12, the load starts at tick 12. While
// offline the wait runs on below zero and nothing is loaded.
void MaxAdvertisement::Retry_Tick() {
    const bool isOnline = Device::IsOnline();
    const bool wasOnline = std::exchange(_wasOnline, isOnline);
    const bool isBack = isOnline && !wasOnline;
    _retrySeconds -= 1;
    if (isBack || (isOnline && _retrySeconds <= 0))
        Load();
}

void MaxAdvertisement::Mediation_ReceivedReward(const AdInfo& advert) {
    LogReport("Received reward", advert);
    _isRewardReceived = true;
}

void MaxAdvertisement::Mediation_Hidden(const AdInfo& advert) {
    LogReport("Hidden", advert);
    const RewardedResult result = _isRewardReceived ? RewardedResult::Rewarded : RewardedResult::Closed;
    // Whatever the requester does with its answer, the next video is loaded.
    Guarded("the answer to a video", [&] { OnRewardedVideoAdResult(result, std::exchange(_reward, nullptr)); });
    Load();
}

void MaxAdvertisement::Mediation_RevenuePaid(const AdInfo& advert) {
    OnAdRevenued({{"ad_platform", "AppLovin"},
                  {"ad_source", advert.NetworkName},
                  {"ad_unit_name", advert.AdUnitIdentifier},
                  {"ad_format", advert.AdFormat},
                  {"value", advert.Revenue},
                  {"currency", "USD"}});
}

// With no request waiting, the result goes out with a null one.
void MaxAdvertisement::Fail(RewardedResult result, const std::string& error) {
    Debugger::LogError(error);
    OnRewardedVideoAdResult(result, std::exchange(_reward, nullptr));
}

} // namespace Korvel::Merge
