#pragma once

#include "framework/core/BaseComponent.h"
#include "services/publisher/PublisherSettings.h"

namespace Korvel::Engine {
struct AdInfo;
}

namespace Korvel::Merge {

/// The publisher's advert manager. It keeps one advert of each full-screen format loaded, and reports every paid
/// impression through the MaskelManager.
class MaskelAdsManager : public BaseComponent {
public:
    explicit MaskelAdsManager(const PublisherSettings& settings);

    /// Null while there is none. A second one destroys its node.
    static Ref<MaskelAdsManager> Instance();
    bool IsInitialized() const { return _isInitialized; }

    void LoadInterstitial(bool show);
    /// With no advert ready, `closed` is called at once.
    void ShowInterstitial(Action closed, const std::string& placement);

    void LoadRewardedVideo();
    /// With no advert ready, `granted` is never called.
    void ShowRewarded(Action granted, const std::string& placement);

    void LoadBanner();
    void ShowBanner(const std::string& placement);
    void HideBanner();

private:
    void OnCreated() override;
    void OnStart() override;

    void Mediation_Initialized();
    void Interstitial_Loaded(const AdInfo& advert);
    void Interstitial_LoadFailed(const AdInfo&);
    void Interstitial_Hidden(const AdInfo&);
    void Rewarded_ReceivedReward(const AdInfo&);
    void Rewarded_Hidden(const AdInfo&);
    void Advert_RevenuePaid(const AdInfo& advert);

    std::string _sdkKey;
    PublisherAdUnits _units;
    bool _isInitialized = false;
    bool _showsOnceLoaded = false;
    Action _onInterstitialClosed;
    Action _onRewardGranted;
};

} // namespace Korvel::Merge
