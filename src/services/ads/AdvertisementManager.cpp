/*
 * Creates one provider, passes calls down to it and passes its events up to the manager's own
 * observers. Init and the load calls may come before the provider exists; they are then marked in
 * `_pending` and replayed once the provider raises Started. The events go through virtual methods,
 * where a derived manager can add its own work before or after the observers hear of them.
 */
#include "services/ads/AdvertisementManager.h"

#include "engine/scene/Scene.h"
#include "framework/core/Debugger.h"

namespace Korvel::Advertisement {

void AdvertisementManager::OnCreated() {
    Scene::Current().KeepAcrossLoads(GetNode());
    if (_prefab) {
        _advertisement = _prefab(GetNode());
    } else {
        Debugger::Log("Dummy advertisement loaded.");
        _advertisement = Templates::Instantiate<BaseAdvertisement>("DummyAdvertisement", GetNode());
    }

    _advertisement->InterstitialAdShowed.Subscribe(this, &AdvertisementManager::OnInstertitialAdShowed);
    _advertisement->RewardedVideoAdShowed.Subscribe(this, &AdvertisementManager::OnRewardedVideoAdShowed);
    _advertisement->InterstitialAdResult.Subscribe(this, &AdvertisementManager::OnInstertitialAdResult);
    _advertisement->RewardedVideoAdResult.Subscribe(this, &AdvertisementManager::OnRewardedVideoAdResult);
    _advertisement->BannerAdResult.Subscribe(this, &AdvertisementManager::OnBannerAdResult);
    _advertisement->AdRevenued.Subscribe(this, &AdvertisementManager::OnAdRevenued);
    // Only an Init that came before the provider has to wait for Started. A later one finds the
    // provider and is forwarded directly.
    if (_pending.Init)
        _advertisement->Started.Subscribe(this, &AdvertisementManager::Advertisement_Started);
    // Subscribed before Init can be forwarded, since a provider may raise Initialized from within
    // Init itself.
    _advertisement->Initialized.Subscribe(this, &AdvertisementManager::Advertisement_Initialized);
}

void AdvertisementManager::Init() {
    ForwardOrMark(&IAdvertisement::Init, _pending.Init);
}

void AdvertisementManager::LoadBanner() {
    ForwardOrMark(&IAdvertisement::LoadBanner, _pending.Banner);
}

void AdvertisementManager::LoadInterstitial() {
    ForwardOrMark(&IAdvertisement::LoadInterstitial, _pending.Interstitial);
}

void AdvertisementManager::LoadRewardedVideo() {
    ForwardOrMark(&IAdvertisement::LoadRewardedVideo, _pending.Rewarded);
}

// A show is not marked for later as a load is, so the provider must exist by the time of this
// call.
void AdvertisementManager::ShowInterstitial(std::shared_ptr<InterstitialRequest> request) {
    _advertisement->ShowInterstitial(std::move(request));
}

void AdvertisementManager::ShowRewardedVideo(std::shared_ptr<RewardRequest> request) {
    _advertisement->ShowRewardedVideo(std::move(request));
}

void AdvertisementManager::OnRewardedVideoAdShowed(std::shared_ptr<RewardRequest> request) {
    RewardedVideoAdShowed.Raise(std::move(request));
}

void AdvertisementManager::OnInstertitialAdShowed(std::shared_ptr<InterstitialRequest> request) {
    InterstitialAdShowed.Raise(std::move(request));
}

void AdvertisementManager::OnRewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request) {
    RewardedVideoAdResult.Raise(result, std::move(request));
}

void AdvertisementManager::OnInstertitialAdResult(InterstitialResult result,
                                                  std::shared_ptr<InterstitialRequest> request) {
    InterstitialAdResult.Raise(result, std::move(request));
}

// A mark is a flag and not a count: two LoadBanner calls before the provider exists are replayed
// as one.
void AdvertisementManager::ForwardOrMark(void (IAdvertisement::*call)(), bool& pending) {
    if (_advertisement)
        (*_advertisement.*call)();
    else
        pending = true;
}

void AdvertisementManager::Advertisement_Started() {
    // Unsubscribes first, so that a second Started does not initialise the provider again.
    _advertisement->Started.Unsubscribe(this);
    // Takes the marks and clears them before Init runs observers, whose own loads now go straight
    // to the provider.
    const PendingCalls pending = std::exchange(_pending, {});
    // Init precedes the loads because a provider may bind its handlers there, as
    // CustomAdvertisement does, and would miss the outcome of an earlier load.
    _advertisement->Init();
    if (pending.Banner)
        LoadBanner();
    if (pending.Interstitial)
        LoadInterstitial();
    if (pending.Rewarded)
        LoadRewardedVideo();
}

void AdvertisementManager::Advertisement_Initialized() {
    _advertisement->Initialized.Unsubscribe(this);
    OnInit();
}

} // namespace Korvel::Advertisement
