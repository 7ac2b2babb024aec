#pragma once

#include "services/ads/BaseAdvertisement.h"

namespace Korvel::Advertisement {

class DummyBanner;

/// The test provider: always ready, with overlays of its own in place of adverts.
class DummyAdvertisement : public BaseAdvertisement {
public:
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedVideoReady() const override { return true; }

    /// Each call adds a banner, and HideBanner ends the last.
    void LoadBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial(std::shared_ptr<InterstitialRequest> request) override;
    void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) override;

private:
    Ref<DummyBanner> _banner;
};

} // namespace Korvel::Advertisement
