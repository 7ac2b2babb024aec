#pragma once

#include "framework/adverts/IAdvertisement.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Advertisement {

/// The base of an advert provider. Observers hear of an outcome before the request's own callback runs.
class BaseAdvertisement : public BaseComponent, public virtual IAdvertisement {
public:
    void Init() final { OnInit(); }

protected:
    virtual void OnInit() { Initialized.Raise(*this); }
    /// The request may be null.
    virtual void OnRewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request);
    virtual void OnInterstitialAdResult(InterstitialResult result, std::shared_ptr<InterstitialRequest> request);
    virtual void OnBannerAdResult(BannerResult result) { BannerAdResult.Raise(result); }
    virtual void OnRewardedVideoAdShowed(std::shared_ptr<RewardRequest> request);
    virtual void OnInterstitialAdShowed(std::shared_ptr<InterstitialRequest> request);
    virtual void OnAdRevenued(const JsonMap& impression) { AdRevenued.Raise(impression); }
};

} // namespace Korvel::Advertisement
