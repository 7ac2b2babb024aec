/*
 * Plays the part of an advert network with a banner and overlays of its own, created under the
 * scene's root. Loading a video or an interstitial only logs, because its overlay is made when it
 * is shown. What the overlays report goes through the base class, so observers and requests are
 * answered as with a real network.
 */
#include "services/ads/DummyAdvertisement.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "framework/core/Debugger.h"
#include "services/ads/DummyOverlays.h"

namespace Korvel::Advertisement {

void DummyAdvertisement::LoadBanner() {
    Debugger::Log("Dummy_LoadBanner");
    _banner = Templates::Instantiate<DummyBanner>("DummyBanner", Scene::Root());
    _banner->Click.Subscribe(this, [this] { OnBannerAdResult(BannerResult::Clicked); });
    // Reported at once, as the banner already exists by now.
    OnBannerAdResult(BannerResult::Loaded);
}

void DummyAdvertisement::HideBanner() {
    // The member is cleared first, so a second call finds no banner and does nothing.
    if (const Ref<DummyBanner> banner = std::exchange(_banner, nullptr)) {
        banner->Click.Unsubscribe(this);
        banner->Destruct();
    }
}

void DummyAdvertisement::LoadInterstitial() {
    Debugger::Log("Dummy_LoadInterstitial");
}

void DummyAdvertisement::LoadRewardedVideo() {
    Debugger::Log("Dummy_LoadRewardedVideo");
}

void DummyAdvertisement::ShowInterstitial(std::shared_ptr<InterstitialRequest> request) {
    const auto overlay = Templates::Instantiate<DummyInsterstitial>("DummyInsterstitial", Scene::Root());
    // The handler carries its own request, so no member has to remember it, and it unsubscribes on
    // the first result so that the request is answered once.
    overlay->Closed.Subscribe(this, [this, overlay, request](InterstitialResult result) {
        overlay->Closed.Unsubscribe(this);
        OnInterstitialAdResult(result, request);
    });
    OnInterstitialAdShowed(request);
}

void DummyAdvertisement::ShowRewardedVideo(std::shared_ptr<RewardRequest> request) {
    const auto overlay = Templates::Instantiate<DummyRewardedVideo>("DummyRewardedVideo", Scene::Root());
    overlay->Closed.Subscribe(this, [this, overlay, request](RewardedResult result) {
        overlay->Closed.Unsubscribe(this);
        OnRewardedVideoAdResult(result, request);
    });
    // Raised after subscribing, so a result that comes while observers are being told is still
    // heard.
    OnRewardedVideoAdShowed(request);
}

} // namespace Korvel::Advertisement
