#pragma once

#include "data/prices/Consumer.h"

namespace Korvel::Merge {

struct RewardData;

/// No price at all.
class FreeConsumer : public Consumer {
public:
    FreeConsumer() : Consumer(0) {}

    ConsumerType Type() const override { return ConsumerType::Free; }

private:
    std::shared_ptr<IntValueSubscriber> _inventory;
};

/// A price that is paid by watching a video.
class RewardedVideosConsumer : public Consumer {
public:
    RewardedVideosConsumer() : Consumer(0) {}

    ConsumerType Type() const override { return ConsumerType::RewardedVideos; }

    /// Says where in the game the video is shown. Whoever offers the price sets it.
    std::shared_ptr<Merge::RewardData> RewardData;

private:
    std::shared_ptr<IntValueSubscriber> _inventory;
};

} // namespace Korvel::Merge
