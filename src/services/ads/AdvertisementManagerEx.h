#pragma once

#include "services/ads/AdvertisementManager.h"

namespace Korvel::Merge {

/// The game's advert manager: it loads the first video, counts those watched, and silences the game during one.
class AdvertisementManagerEx : public Advertisement::AdvertisementManager {
public:
    using AdvertisementManager::AdvertisementManager;

    /// Leaves alone what the player has muted.
    static void Mute(bool mute);

private:
    void OnInit() override;
    void OnRewardedVideoAdShowed(std::shared_ptr<RewardRequest> request) override;
    void OnRewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request) override;
};

} // namespace Korvel::Merge
