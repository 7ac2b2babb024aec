/*
 * Spreads loads over several networks and shows their adverts in the order in which they became
 * ready. OnInit binds handlers to the formats; a format that reports Loaded joins a queue, and a
 * show takes the one at the front. The request is kept in a member until the format reports how
 * the showing ended, and is then passed with the result to the base class. Closing an advert or
 * failing to load one leads to the next load of that format.
 */
#include "services/ads/CustomAdvertisement.h"

#include "engine/core/TimedCall.h"

namespace Korvel::Advertisement {

void CustomAdvertisement::OnInit() {
    // Bound first, because whoever hears of the initialisation may load at once.
    if (const Ref<IBannerFormat> banner = FindBanner())
        Bind(*banner);
    // Videos and interstitials are bound for each network, while a banner is bound only for the
    // one that FindBanner picks.
    for (const Ref<AdvertisementBehaviour>& network : _adsList) {
        Bind(network->GetRewarded());
        Bind(network->GetInterstitial());
    }
    BaseAdvertisement::OnInit();
}

void CustomAdvertisement::LoadBanner() {
    if (const Ref<IBannerFormat> banner = FindBanner())
        banner->LoadAd();
}

void CustomAdvertisement::HideBanner() {
    for (const Ref<AdvertisementBehaviour>& network : _adsList)
        network->GetBanner().DestroyAd();
}

void CustomAdvertisement::LoadInterstitial() {
    for (const Ref<AdvertisementBehaviour>& network : _adsList)
        network->GetInterstitial().LoadAd();
}

void CustomAdvertisement::LoadRewardedVideo() {
    // Each network loads its own video, and the queue follows the Loaded events: if the second
    // network is ready before the first, its video is shown first.
    for (const Ref<AdvertisementBehaviour>& network : _adsList)
        network->GetRewarded().LoadAd();
}

void CustomAdvertisement::ShowInterstitial(std::shared_ptr<InterstitialRequest> request) {
    // Also guards front() below, which must not be called on an empty queue.
    if (!IsInterstitialReady())
        return;
    // Stored before ShowAd, because a format may report back from within that call and the
    // handlers look for the request here.
    _interstitialRequest = request;
    const Ref<IInterstitialFormat> oldest = _loadedInterstitial.front();
    // Taken off the queue before it is shown, so the same loaded advert is not offered twice. The
    // format joins again with its next Loaded.
    _loadedInterstitial.pop_front();
    oldest->ShowAd();
    OnInterstitialAdShowed(std::move(request));
}

void CustomAdvertisement::ShowRewardedVideo(std::shared_ptr<RewardRequest> request) {
    if (!IsRewardedVideoReady())
        return;
    _rewardRequest = request;
    const Ref<IRewardedFormat> oldest = _loadedRewarded.front();
    _loadedRewarded.pop_front();
    oldest->ShowAd();
    OnRewardedVideoAdShowed(std::move(request));
}

template <class Format>
void CustomAdvertisement::RetryLater(Format& format) {
    constexpr float RetrySeconds = 0.5f;
    // The delay stays the same and there is no limit on attempts: a retry that fails comes back
    // here through the load handler. The format is captured by reference, so the retry is tied to
    // its lifetime.
    TimedCall::After(*this, RetrySeconds, WhileAlive(&format, [&format] { format.LoadAd(); }));
}

void CustomAdvertisement::OnRewardedClosed(IRewardedFormat& format) {
    format.LoadAd();
    // Rewarded followed by Closed gives the result Rewarded, and Closed alone gives Closed. Both
    // members are reset before the call, so the next video starts without a reward, and a callback
    // that shows another video does not have its new request wiped afterwards.
    OnRewardedVideoAdResult(std::exchange(_isRewarded, false) ? RewardedResult::Rewarded : RewardedResult::Closed,
                            std::exchange(_rewardRequest, nullptr));
}

void CustomAdvertisement::OnRewardedShowFailed(IRewardedFormat&) {
    OnRewardedVideoAdResult(RewardedResult::ShowFailed, _rewardRequest);
}

void CustomAdvertisement::OnRewardedLoadFailed(IRewardedFormat& format) {
    // A failed load belongs to no request, so only observers hear of it.
    OnRewardedVideoAdResult(RewardedResult::LoadFailed, nullptr);
    RetryLater(format);
}

void CustomAdvertisement::OnInterstitialClosed(IInterstitialFormat& format) {
    // The request is taken out of the member before its callback runs, so it is completed once and
    // a new one can be stored meanwhile.
    OnInterstitialAdResult(InterstitialResult::Closed, std::exchange(_interstitialRequest, nullptr));
    format.LoadAd();
}

void CustomAdvertisement::OnInterstitialShowFailed(IInterstitialFormat&) {
    OnInterstitialAdResult(InterstitialResult::ShowFailed, _interstitialRequest);
}

void CustomAdvertisement::OnInterstitialLoadFailed(IInterstitialFormat& format) {
    OnInterstitialAdResult(InterstitialResult::LoadFailed, _interstitialRequest);
    RetryLater(format);
}

Ref<IBannerFormat> CustomAdvertisement::FindBanner() const {
    for (const Ref<AdvertisementBehaviour>& network : _adsList) {
        // A network without a banner component answers with its dummy, which the cast detects. If
        // only the second and third of three networks have banners, the second is chosen.
        if (IBannerFormat& banner = network->GetBanner(); !dynamic_cast<DummyBannerFormat*>(&banner))
            return banner;
    }
    return nullptr;
}

void CustomAdvertisement::Bind(IBannerFormat& format) {
    // Banner events are only logged, since banners are not queued and have no request waiting.
    format.Loaded.Subscribe(this, [] { Debugger::Log("Banner_Loaded"); });
    format.LoadFailed.Subscribe(
        this, [](IBannerFormat&, const std::string& message) { Debugger::Log("Banner_LoadFailed : " + message); });
}

void CustomAdvertisement::Bind(IRewardedFormat& format) {
    format.Loaded.Subscribe(this, [this](IRewardedFormat& sender) {
        Debugger::Log("Rewarded_Loaded");
        OnRewardedLoaded(sender);
    });
    format.Closed.Subscribe(this, [this](IRewardedFormat& sender) {
        Debugger::Log("Rewarded_Closed");
        OnRewardedClosed(sender);
    });
    format.LoadFailed.Subscribe(this, [this](IRewardedFormat& sender, const std::string& message) {
        Debugger::Log("Rewarded_LoadFailed : " + message);
        OnRewardedLoadFailed(sender);
    });
    format.ShowFailed.Subscribe(this, [this](IRewardedFormat& sender, const std::string& message) {
        Debugger::Log("Rewarded_ShowFailed : " + message);
        OnRewardedShowFailed(sender);
    });
    // Only notes the reward. The result goes out when the video closes, in OnRewardedClosed.
    format.Rewarded.Subscribe(this, [this] { _isRewarded = true; });
}

void CustomAdvertisement::Bind(IInterstitialFormat& format) {
    using Handler = void (CustomAdvertisement::*)(IInterstitialFormat&);
    // Makes a handler that logs a line and then calls a member. It keeps the bare pointer to the
    // text, so pass string literals. Calling through the member pointer still reaches an override
    // in a derived class.
    const auto logThen = [this](const char* line, Handler handler) {
        return [this, line, handler](IInterstitialFormat& sender) {
            Debugger::Log(line);
            (this->*handler)(sender);
        };
    };
    format.Loaded.Subscribe(this, logThen("Interstitial_Loaded", &CustomAdvertisement::OnInterstitialLoaded));
    format.Closed.Subscribe(this, logThen("Interstitial_Closed", &CustomAdvertisement::OnInterstitialClosed));
    format.LoadFailed.Subscribe(this, logThen("Interstitial_LoadFailed", &CustomAdvertisement::OnInterstitialLoadFailed));
    format.ShowFailed.Subscribe(this, logThen("Interstitial_ShowFailed", &CustomAdvertisement::OnInterstitialShowFailed));
}

} // namespace Korvel::Advertisement
