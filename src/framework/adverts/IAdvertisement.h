#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Korvel {

class JsonMap;

enum class RewardedResult { Closed, Rewarded, ShowFailed, LoadFailed, NoVideos };
enum class InterstitialResult { Closed, ShowFailed, LoadFailed };
enum class BannerResult { Loaded, Clicked };

/// Asks for one rewarded video. Any member may be empty. The answer can come late, so tie callbacks with WhileAlive.
struct RewardRequest {
    using FailedCallback = std::function<void(RewardedResult)>;

    RewardRequest(Action succeed, FailedCallback failed) : RewardRequest({}, std::move(succeed), std::move(failed)) {}
    RewardRequest(std::any data, Action succeed, FailedCallback failed)
        : Data(std::move(data)), Succeed(std::move(succeed)), Failed(std::move(failed)) {}

    /// Describes the placement.
    const std::any Data;
    const Action Succeed;
    const FailedCallback Failed;
};

/// Asks for one interstitial. Completed is called when it ends, whatever the result.
struct InterstitialRequest {
    InterstitialRequest(std::any data, Action completed) : Data(std::move(data)), Completed(std::move(completed)) {}

    const std::any Data;
    const Action Completed;
};

/// The contract of every advert manager and provider. A request may be null wherever one is passed.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    Event<IAdvertisement&> Initialized;
    Event<std::shared_ptr<RewardRequest>> RewardedVideoAdShowed;
    Event<std::shared_ptr<InterstitialRequest>> InterstitialAdShowed;
    Event<RewardedResult, std::shared_ptr<RewardRequest>> RewardedVideoAdResult;
    Event<InterstitialResult, std::shared_ptr<InterstitialRequest>> InterstitialAdResult;
    Event<BannerResult> BannerAdResult;
    /// Describes one paid impression.
    Event<const JsonMap&> AdRevenued;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;

    virtual void Init() = 0;
    virtual void LoadBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowInterstitial(std::shared_ptr<InterstitialRequest> request) = 0;
    virtual void ShowRewardedVideo(std::shared_ptr<RewardRequest> request) = 0;
};

/// Stands between the game and one provider.
class IAdvertisementManager : public virtual IAdvertisement {
public:
    virtual Ref<IAdvertisement> GetAdvertisement() const = 0;
};

/// A provider that stands for a named network.
class IAdvertisementProvider : public virtual IAdvertisement {
public:
    virtual std::string GetProviderName() const = 0;
};

} // namespace Korvel
