#pragma once

#include "data/prices/Consumer.h"

namespace Korvel::Merge {

struct RewardData;

/// No price at all.
class FreeConsumer : public Consumer {
public:
    FreeConsumer();

    ConsumerType Type() const override { return ConsumerType::Free; }
    IntValueSubscriber& Subscriber() override { return *_inventory; }
    bool IsActive() override { return true; }

private:
    std::shared_ptr<IntValueSubscriber> _inventory;
};

/// A price that is paid by watching a video.
class RewardedVideosConsumer : public Consumer {
public:
    RewardedVideosConsumer();

    ConsumerType Type() const override { return ConsumerType::RewardedVideos; }
    IntValueSubscriber& Subscriber() override { return *_inventory; }
    bool IsActive() override;
    Ref<Component> GetPopup() override;

    /// Says where in the game the video is shown. Whoever offers the price sets it.
    std::shared_ptr<Merge::RewardData> RewardData;

private:
    void OnExecuted(const Success& success) override;
    /// With no video ready, the player's asking for one is a reason to try loading it again.
    void OnNonExecuted(const Action& failed) override;

    std::shared_ptr<IntValueSubscriber> _inventory;
};

} // namespace Korvel::Merge
