#pragma once

#include "engine/scene/Node.h"
#include "framework/core/BaseComponent.h"
#include "services/ads/Formats.h"

namespace Korvel::Advertisement {

/// The three formats of one network.
class ICustomAdvertisement {
public:
    virtual ~ICustomAdvertisement() = default;
    virtual IBannerFormat& GetBanner() = 0;
    virtual IInterstitialFormat& GetInterstitial() = 0;
    virtual IRewardedFormat& GetRewarded() = 0;
};

/// A network in the scene.
class AdvertisementBehaviour : public BaseComponent, public ICustomAdvertisement {};

/// A network whose formats are components on its node. A dummy answers for one that is not there.
template <class TBannerFormat, class TInterstitialFormat, class TRewardedFormat>
class Advertisement : public AdvertisementBehaviour {
public:
    IBannerFormat& GetBanner() override { return Find<TBannerFormat, IBannerFormat>(_noBanner); }
    IInterstitialFormat& GetInterstitial() override {
        return Find<TInterstitialFormat, IInterstitialFormat>(_noInterstitial);
    }
    IRewardedFormat& GetRewarded() override { return Find<TRewardedFormat, IRewardedFormat>(_noRewarded); }

private:
    template <class Format, class Interface>
    Interface& Find(Interface& dummy) {
        const Ref<Interface> format = GetNode().template Get<Format>();
        return format ? *format : dummy;
    }

    DummyBannerFormat _noBanner;
    DummyInterstitialFormat _noInterstitial;
    DummyRewardedFormat _noRewarded;
};

} // namespace Korvel::Advertisement
