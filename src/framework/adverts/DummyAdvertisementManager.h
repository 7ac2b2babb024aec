#pragma once

#include "framework/adverts/IAdvertisement.h"

namespace Korvel {

/// Logs each call and completes it at once. It never reports a video as ready, yet pays for every one it is asked for.
class DummyAdvertisementManager final : public IAdvertisementManager, public Object {
public:
    Ref<IAdvertisement> GetAdvertisement() const override { return nullptr; }
    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedVideoReady() const override { return false; }

    void Init() override;
    void LoadBanner() override { LogCall("LoadBanner"); }
    void HideBanner() override { LogCall("HideBanner"); }
    void LoadInterstitial() override { LogCall("LoadInterstitial"); }
    void LoadRewardedVideo() override { LogCall("LoadRewardedVideo"); }
    void ShowInterstitial(std::shared_ptr<InterstitialRequest> request) override;
    void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) override;

private:
    static void LogCall(const std::string& name);
};

} // namespace Korvel
