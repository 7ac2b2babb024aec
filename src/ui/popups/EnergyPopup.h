#pragma once

#include "data/rules/ConsumerType.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class BaseConsumerButton;
class Consumer;
class Reward;

/// Offers a refill of the energy, in full for diamonds or in part for a video.
class EnergyPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<BaseConsumerButton> BuyButton;
        /// Holds the video's button and amount.
        Ref<Node> VideoOffer;
        Ref<BaseConsumerButton> RewardButton;
        Ref<Text> VideoCountText;
        /// Where the energy flies from.
        Ref<Node> EnergyImage;
        Ref<Text> RewardCountText;
        Ref<Text> CooldownCountText;
    };

    explicit EnergyPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    BaseConsumerButton& BuyButton() const { return _wiring.BuyButton; }

    /// The minutes that one point of energy takes.
    static std::string Minute();
    static int GetConsumerCost();
    static void NextConsumer();
    static int GetRewardedVideosLimit();
    static void NextRewardedVideos();
    static int GetRewardedVideosAmount();

    /// Grants the energy, and locks the input until it has landed.
    void ExecuteReward(Reward& reward, ConsumerType paidWith);

private:
    void OnCreated() override;
    void OnShow() override;
    void OnWarm() override;
    void BuyButton_Executed(BaseConsumerButton&, bool isPaid);
    void BuyButton_NonExecuted() { Hide(true); }
    void RewardButton_Executed(BaseConsumerButton&, bool isWatched);

    Wiring _wiring;
    std::shared_ptr<Consumer> _consumer;
    std::shared_ptr<Reward> _rewardNormal;
    std::shared_ptr<Reward> _rewardVideos;
};

} // namespace Korvel::Merge
