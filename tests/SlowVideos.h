/*
 * Stands in for the advert manager in tests: rewarded videos are always ready, interstitials
 * never, and showing a rewarded video only stores its request.
 */
#pragma once

#include <vector>

#include "framework/adverts/AdvertService.h"

namespace Korvel {

/// Always has a video, which plays until the test ends it.
struct SlowVideos : IAdvertisementManager, Object {
    Ref<IAdvertisement> GetAdvertisement() const override { return nullptr; }
    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedVideoReady() const override { return true; }
    void Init() override {}
    void LoadBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override {}
    void LoadRewardedVideo() override {}
    void ShowInterstitial(std::shared_ptr<InterstitialRequest>) override {}
    void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) override { Requests.push_back(request); }

    // In the order shown. Each pointer shares ownership, so a request lives at least until the
    // test drops it.
    std::vector<std::shared_ptr<RewardRequest>> Requests;
};

} // namespace Korvel
