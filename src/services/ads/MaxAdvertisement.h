#pragma once

#include <string>

#include "engine/core/TimedCall.h"
#include "engine/sdk/IAdMediation.h"
#include "framework/serialization/Record.h"
#include "services/ads/BaseAdvertisement.h"

namespace Korvel::Merge {

/// The publisher's account with the mediation service, from the catalogue of this name.
struct AppLovinConfiguration : Record {
    const FieldTable& Fields() const override;

    std::string SdkKey;
    /// The unit of the rewarded videos.
    std::string RewardedKey;
};

/// The provider that the game uses: rewarded videos from the mediation service, and nothing else.
class MaxAdvertisement : public Advertisement::BaseAdvertisement, public IAdvertisementProvider {
public:
    std::string GetProviderName() const override { return "applovin"; }
    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedVideoReady() const override { return _isRewardLoaded; }

    void LoadBanner() override;
    void HideBanner() override { LoadBanner(); }
    void LoadInterstitial() override;
    void ShowInterstitial(std::shared_ptr<InterstitialRequest>) override { LoadInterstitial(); }
    /// Nothing while a video is on its way. A load that fails is tried again when the connection comes back, when a
    /// video is asked for, and otherwise after a wait that doubles with each failure in a row.
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) override;
    void ShowMediationTestSuite();

private:
    void OnCreated() override;
    void OnInit() override;
    void Mediation_Initialized();
    void Mediation_Loaded(const AdInfo& advert);
    void Mediation_ReceivedReward(const AdInfo& advert);
    void Mediation_Hidden(const AdInfo& advert);
    void Mediation_RevenuePaid(const AdInfo& advert);
    void Mediation_LoadFailed(const std::string& error);
    void Fail(RewardedResult result, const std::string& error);
    void Load();
    void Retry_Tick();

    std::shared_ptr<const AppLovinConfiguration> _configuration;
    std::shared_ptr<RewardRequest> _reward;
    bool _isListening = false;
    bool _isRewardLoaded = false;
    bool _isRewardReceived = false;
    bool _isLoading = false;

    /// Watches for the moment to load again, after a failure.
    TimedCall _retry;
    int _failedLoads = 0;
    float _retrySeconds = 0;
    bool _wasOnline = true;
};

} // namespace Korvel::Merge
