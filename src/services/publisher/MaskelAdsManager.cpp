/*
 * Drives the mediation SDK for interstitials, rewarded videos and one banner. OnStart initializes
 * the SDK, and its answer subscribes the handlers and requests the first full-screen adverts. A
 * Show call uses up the loaded advert, and the Hidden report requests the next one. The caller's
 * callback waits in a member between Show and the SDK's report, so there is at most one pending
 * callback for each full-screen format.
 */
#include "services/publisher/MaskelAdsManager.h"

#include "engine/core/Statics.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/IAdFormats.h"
#include "engine/sdk/Sdk.h"
#include "services/publisher/MaskelManager.h"
#include "services/publisher/RandomText.h"

namespace Korvel::Merge {

namespace {

using FullScreen = IAdFormats::FullScreen;

Static<Ref<MaskelAdsManager>> instance;

IAdFormats& Mediation() {
    return Sdk::Get<IAdFormats>();
}

} // namespace

MaskelAdsManager::MaskelAdsManager(const PublisherSettings& settings)
    : _sdkKey(settings.MediationKey),
      _units(Device::Platform() == "Android" ? settings.AndroidUnits : settings.IOSUnits) {}

Ref<MaskelAdsManager> MaskelAdsManager::Instance() {
    return *instance;
}

void MaskelAdsManager::OnCreated() {
    // The first instance stays in the slot. A later one leaves it untouched.
    if (*instance) {
        SetEnabled(false);
        return GetNode().Destroy();
    }
    *instance = this;
    Scene::Current().KeepAcrossLoads(GetNode());
}

void MaskelAdsManager::OnStart() {
    BaseComponent::OnStart();
    Mediation().Initialize(_sdkKey, WhileAlive(this, &MaskelAdsManager::Mediation_Initialized));
}

void MaskelAdsManager::Mediation_Initialized() {
    _isInitialized = true;
    // A format without a unit gets no handlers.
    if (!_units.Banner.empty())
        Mediation().Banner.RevenuePaid.Subscribe(this, &MaskelAdsManager::Advert_RevenuePaid);
    if (!_units.Interstitial.empty()) {
        IAdFormats::Reports& interstitial = Mediation().Interstitial;
        interstitial.Loaded.Subscribe(this, &MaskelAdsManager::Interstitial_Loaded);
        interstitial.LoadFailed.Subscribe(this, &MaskelAdsManager::Interstitial_LoadFailed);
        interstitial.Hidden.Subscribe(this, &MaskelAdsManager::Interstitial_Hidden);
        interstitial.RevenuePaid.Subscribe(this, &MaskelAdsManager::Advert_RevenuePaid);
    }
    if (!_units.Rewarded.empty()) {
        IAdFormats::Reports& rewarded = Mediation().Rewarded;
        rewarded.ReceivedReward.Subscribe(this, &MaskelAdsManager::Rewarded_ReceivedReward);
        rewarded.Hidden.Subscribe(this, &MaskelAdsManager::Rewarded_Hidden);
        rewarded.RevenuePaid.Subscribe(this, &MaskelAdsManager::Advert_RevenuePaid);
    }
    LoadInterstitial(false);
    LoadRewardedVideo();
}

void MaskelAdsManager::Advert_RevenuePaid(const AdInfo& advert) {
    // Revenue is reported only while a MaskelManager exists.
    if (const Ref<MaskelManager> manager = MaskelManager::Instance())
        manager->SendAdsRevenueEventStandAlone(advert.AdUnitIdentifier, advert);
}

void MaskelAdsManager::LoadInterstitial(bool show) {
    // A call with false leaves an earlier wish to show in place, so a background load does not
    // cancel it.
    if (show)
        _showsOnceLoaded = true;
    Mediation().Load(FullScreen::Interstitial, _units.Interstitial);
}

void MaskelAdsManager::ShowInterstitial(Action closed, const std::string& placement) {
    // The caller goes on at once instead of waiting for a load, and the new request serves a later
    // call.
    if (!Mediation().IsReady(FullScreen::Interstitial, _units.Interstitial)) {
        CallIfSet(closed);
        return LoadInterstitial(false);
    }
    // Stored before Show, because the Hidden handler takes it from here.
    _onInterstitialClosed = std::move(closed);
    Mediation().Show(FullScreen::Interstitial, _units.Interstitial, placement, RandomText::NewIdentifier());
}

void MaskelAdsManager::Interstitial_Loaded(const AdInfo& advert) {
    // The exchange clears the wish as it reads it, so one request shows one advert and later loads
    // stay silent.
    if (std::exchange(_showsOnceLoaded, false))
        ShowInterstitial({}, advert.Placement);
}

void MaskelAdsManager::Interstitial_LoadFailed(const AdInfo&) {
    _onInterstitialClosed = nullptr;
    _showsOnceLoaded = false;
}

void MaskelAdsManager::Interstitial_Hidden(const AdInfo&) {
    LoadInterstitial(false);
    // The member is emptied before the call, so a callback that shows another interstitial can
    // store its own without losing it afterwards.
    CallIfSet(std::exchange(_onInterstitialClosed, nullptr));
}

void MaskelAdsManager::LoadRewardedVideo() {
    Mediation().Load(FullScreen::Rewarded, _units.Rewarded);
}

void MaskelAdsManager::ShowRewarded(Action granted, const std::string& placement) {
    if (!Mediation().IsReady(FullScreen::Rewarded, _units.Rewarded)) {
        // Drops a callback left from an earlier call, so that it cannot be paid out by a later
        // video.
        _onRewardGranted = nullptr;
        return LoadRewardedVideo();
    }
    _onRewardGranted = std::move(granted);
    Mediation().Show(FullScreen::Rewarded, _units.Rewarded, placement, RandomText::NewIdentifier());
}

void MaskelAdsManager::Rewarded_ReceivedReward(const AdInfo&) {
    LoadRewardedVideo();
    // Taking the callback out of the member means that a repeated report grants nothing more.
    CallIfSet(std::exchange(_onRewardGranted, nullptr));
}

void MaskelAdsManager::Rewarded_Hidden(const AdInfo&) {
    LoadRewardedVideo();
    // A callback still here belongs to a video closed without a reward. The reward report must
    // come before this one for the grant to be called.
    _onRewardGranted = nullptr;
}

void MaskelAdsManager::LoadBanner() {
    // The banner is created and configured before it is shown, and it appears at once under the
    // "ingame" placement.
    Mediation().CreateBanner(_units.Banner, IAdFormats::BannerPosition::BottomCenter);
    Mediation().SetBannerParameter(_units.Banner, "adaptive_banner", "true");
    ShowBanner("ingame");
}

void MaskelAdsManager::ShowBanner(const std::string& placement) {
    constexpr Color Transparent{0, 0, 0, 0};
    Mediation().ShowBanner(_units.Banner, placement, Transparent);
}

void MaskelAdsManager::HideBanner() {
    Mediation().HideBanner(_units.Banner);
}

} // namespace Korvel::Merge
