#pragma once

#include <typeinfo>

#include "engine/scene/Templates.h"
#include "services/ads/BaseAdvertisement.h"

namespace Korvel::Advertisement {

/// Owns one advert provider and speaks for it. It survives scene loads.
class AdvertisementManager : public BaseComponent, public IAdvertisementManager {
public:
    /// Without a template it takes the test provider.
    explicit AdvertisementManager(Template<BaseAdvertisement> prefab = {}) : _prefab(std::move(prefab)) {}

    Ref<IAdvertisement> GetAdvertisement() const override { return _advertisement; }
    /// The provider, if it is of exactly this class.
    template <class T>
    Ref<T> GetAdvertisement() const {
        return _advertisement && typeid(*_advertisement) == typeid(T) ? _advertisement.As<T>() : nullptr;
    }

    bool IsInterstitialReady() const override { return _advertisement->IsInterstitialReady(); }
    bool IsRewardedVideoReady() const override { return _advertisement->IsRewardedVideoReady(); }

    /// Before there is a provider, Init waits for its start, and so do the loads that come with a waiting Init.
    void Init() override;
    void LoadBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void HideBanner() override { _advertisement->HideBanner(); }
    void ShowInterstitial(std::shared_ptr<InterstitialRequest> request) override;
    void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) override;

protected:
    void OnCreated() override;
    virtual void OnInit() { Initialized.Raise(*this); }
    virtual void OnBannerAdResult(BannerResult result) { BannerAdResult.Raise(result); }
    virtual void OnRewardedVideoAdShowed(std::shared_ptr<RewardRequest> request);
    virtual void OnInstertitialAdShowed(std::shared_ptr<InterstitialRequest> request);
    virtual void OnAdRevenued(const JsonMap& impression) { AdRevenued.Raise(impression); }
    virtual void OnRewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request);
    virtual void OnInstertitialAdResult(InterstitialResult result, std::shared_ptr<InterstitialRequest> request);

private:
    struct PendingCalls {
        bool Init = false;
        bool Banner = false;
        bool Interstitial = false;
        bool Rewarded = false;
    };

    void ForwardOrMark(void (IAdvertisement::*call)(), bool& pending);
    void Advertisement_Started();
    void Advertisement_Initialized();

    Template<BaseAdvertisement> _prefab;
    Ref<BaseAdvertisement> _advertisement;
    PendingCalls _pending;
};

} // namespace Korvel::Advertisement
