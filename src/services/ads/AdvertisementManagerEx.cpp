/*
 * Hooks the game's sound, its statistics and the first video load into the base manager's virtual
 * methods, calling the base version each time so that observers still hear the events.
 */
#include "services/ads/AdvertisementManagerEx.h"

#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/SettingsData.h"
#include "framework/audio/AudioService.h"

namespace Korvel::Merge {

void AdvertisementManagerEx::Mute(bool mute) {
    // A channel the player has muted is skipped in both directions, so the end of a video cannot
    // turn it on.
    if (!PlayerData::Settings().MuteMaster())
        AudioService::Current().SetMuteMaster(mute);
    if (!PlayerData::Settings().MuteSfx())
        AudioService::Current().SetMuteSfx(mute);
}

void AdvertisementManagerEx::OnInit() {
    AdvertisementManager::OnInit();
    LoadRewardedVideo();
}

void AdvertisementManagerEx::OnRewardedVideoAdShowed(std::shared_ptr<RewardRequest> request) {
    AdvertisementManager::OnRewardedVideoAdShowed(std::move(request));
    Mute(true);
}

void AdvertisementManagerEx::OnRewardedVideoAdResult(RewardedResult result, std::shared_ptr<RewardRequest> request) {
    // Counted before the observers are told, so they already see the new total.
    if (result == RewardedResult::Rewarded)
        PlayerData::Statistics().RewardedVideos.Add(1);
    AdvertisementManager::OnRewardedVideoAdResult(result, std::move(request));
    Mute(false);
}

} // namespace Korvel::Merge
