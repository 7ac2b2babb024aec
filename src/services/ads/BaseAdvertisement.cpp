/*
 * Reports a provider's outcomes to observers and then to the request that asked for the advert.
 */
#include "services/ads/BaseAdvertisement.h"

namespace Korvel::Advertisement {

void BaseAdvertisement::OnRewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request) {
    // The player has sat through the video: an observer that fails must not cost them the reward.
    RewardedVideoAdResult.RaiseGuarded("the result of a video", result, request);
    // NoVideos reaches the observers only, and neither callback of the request runs.
    if (!request || result == RewardedResult::NoVideos)
        return;
    // The other results go to Failed with their value, so the caller can tell a closed video from
    // one that failed to show.
    if (result == RewardedResult::Rewarded)
        CallIfSet(request->Succeed);
    else if (request->Failed)
        request->Failed(result);
}

void BaseAdvertisement::OnInterstitialAdResult(InterstitialResult result,
                                               std::shared_ptr<InterstitialRequest> request) {
    InterstitialAdResult.Raise(result, request);
    // Completed runs whatever the result was, and is not told which.
    if (request)
        CallIfSet(request->Completed);
}

void BaseAdvertisement::OnRewardedVideoAdShowed(std::shared_ptr<RewardRequest> request) {
    RewardedVideoAdShowed.Raise(std::move(request));
}

void BaseAdvertisement::OnInterstitialAdShowed(std::shared_ptr<InterstitialRequest> request) {
    InterstitialAdShowed.Raise(std::move(request));
}

} // namespace Korvel::Advertisement
