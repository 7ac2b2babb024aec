/*
 * Completes each show request inside the call itself: the showed event comes first, then the
 * result, then the request's callback. Callers therefore get their answer before the show method
 * returns.
 */
#include "framework/adverts/DummyAdvertisementManager.h"

#include "framework/core/Debugger.h"

namespace Korvel {

void DummyAdvertisementManager::Init() {
    LogCall("Init");
    Initialized.Raise(*this);
}

void DummyAdvertisementManager::ShowInterstitial(std::shared_ptr<InterstitialRequest> request) {
    LogCall("ShowInterstitial");
    InterstitialAdShowed.Raise(request);
    InterstitialAdResult.Raise(InterstitialResult::Closed, request);
    // A null request still raises both events; only the callback is left out.
    if (request)
        CallIfSet(request->Completed);
}

void DummyAdvertisementManager::ShowRewardedVideo(std::shared_ptr<RewardRequest> request) {
    LogCall("ShowRewardedVideo");
    RewardedVideoAdShowed.Raise(request);
    RewardedVideoAdResult.Raise(RewardedResult::Rewarded, request);
    // Failed is not called, since the result is always Rewarded.
    if (request)
        CallIfSet(request->Succeed);
}

void DummyAdvertisementManager::LogCall(const std::string& name) {
    Debugger::Log("DummyAdvertisementManager - " + name);
}

} // namespace Korvel
