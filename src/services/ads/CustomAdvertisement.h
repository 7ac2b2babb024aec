#pragma once

#include <deque>
#include <typeinfo>
#include <vector>

#include "services/ads/AdvertisementBehaviour.h"
#include "services/ads/BaseAdvertisement.h"

namespace Korvel::Advertisement {

/// A provider over several networks. It shows the advert that was loaded first, and retries every load that fails.
class CustomAdvertisement : public BaseAdvertisement {
public:
    /// The first network with a banner serves all banners.
    explicit CustomAdvertisement(std::vector<Ref<AdvertisementBehaviour>> networks) : _adsList(std::move(networks)) {}

    /// The first network of exactly this class.
    template <class T>
    Ref<T> GetAdvertisement() const {
        for (const Ref<AdvertisementBehaviour>& network : _adsList) {
            if (typeid(*network) == typeid(T))
                return network.As<T>();
        }
        return nullptr;
    }

    bool IsInterstitialReady() const override { return !_loadedInterstitial.empty(); }
    bool IsRewardedVideoReady() const override { return !_loadedRewarded.empty(); }

    void LoadBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    /// With nothing loaded, these two do nothing and answer nothing.
    void ShowInterstitial(std::shared_ptr<InterstitialRequest> request) override;
    void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) override;

protected:
    void OnInit() override;
    virtual void OnRewardedLoaded(IRewardedFormat& format) { _loadedRewarded.emplace_back(format); }
    virtual void OnRewardedClosed(IRewardedFormat& format);
    virtual void OnRewardedShowFailed(IRewardedFormat& format);
    virtual void OnRewardedLoadFailed(IRewardedFormat& format);
    virtual void OnInterstitialLoaded(IInterstitialFormat& format) { _loadedInterstitial.emplace_back(format); }
    virtual void OnInterstitialClosed(IInterstitialFormat& format);
    virtual void OnInterstitialShowFailed(IInterstitialFormat& format);
    virtual void OnInterstitialLoadFailed(IInterstitialFormat& format);

private:
    Ref<IBannerFormat> FindBanner() const;
    void Bind(IBannerFormat& format);
    void Bind(IRewardedFormat& format);
    void Bind(IInterstitialFormat& format);
    template <class Format>
    void RetryLater(Format& format);

    std::vector<Ref<AdvertisementBehaviour>> _adsList;
    std::deque<Ref<IRewardedFormat>> _loadedRewarded;
    std::deque<Ref<IInterstitialFormat>> _loadedInterstitial;
    std::shared_ptr<RewardRequest> _rewardRequest;
    std::shared_ptr<InterstitialRequest> _interstitialRequest;
    bool _isRewarded = false;
};

} // namespace Korvel::Advertisement
