/*
 * Implements the prices that take nothing from the player's own counters. Both start at an amount
 * of 0 with a counter made for themselves. A video is payable while one is ready, and its payment
 * is settled by how the showing ends.
 */
#include "data/prices/FreeConsumers.h"

#include "data/adverts/RewardData.h"
#include "data/counters/IntValueSubscriber.h"
#include "data/prices/IShortagePrompts.h"
#include "engine/scene/Component.h"
#include "framework/adverts/AdvertService.h"

namespace Korvel::Merge {

FreeConsumer::FreeConsumer() : Consumer(0), _inventory(std::make_shared<FreeCurrencySubscriber>()) {}

RewardedVideosConsumer::RewardedVideosConsumer()
    : Consumer(0), _inventory(std::make_shared<RewardedVideosSubscriber>()) {}

bool RewardedVideosConsumer::IsActive() {
    return AdvertService::Current().IsRewardedVideoReady();
}

Ref<Component> RewardedVideosConsumer::GetPopup() {
    return ShortagePrompts::GetPopup(Type(), 0);
}

void RewardedVideosConsumer::OnNonExecuted(const Action& failed) {
    // This attempt still fails; the load is for a later one.
    AdvertService::Current().LoadRewardedVideo();
    Consumer::OnNonExecuted(failed);
}

// The base version is not called, as it would report payment before the video ends. A video broken
// off answers false through success, not through failed.
void RewardedVideosConsumer::OnExecuted(const Success& success) {
    // The request holds the callback itself: this price may be shared, or gone, by the time the video ends.
    const auto answer = [success](bool isPaid) {
        if (success)
            success(isPaid);
    };
    AdvertService::Current().ShowRewardedVideo(std::make_shared<RewardRequest>(
        RewardData ? std::any(RewardData) : std::any(), [answer] { answer(true); },
        [answer](RewardedResult) { answer(false); }));
}

} // namespace Korvel::Merge
