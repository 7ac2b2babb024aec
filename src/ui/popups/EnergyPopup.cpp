#include "ui/popups/EnergyPopup.h"

#include "data/adverts/RewardData.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/FreeConsumers.h"
#include "data/rewards/CounterRewards.h"
#include "data/rules/RewardedVideosRule.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/cache/CacheSystem.h"
#include "ui/popups/OutOfEnergyData.h"
#include "widgets/App.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/buttons/BaseConsumerButton.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

/// The key of its input lock, the place of its prices and the placement of its video.
constexpr char PopupName[] = "EnergyPopup";

} // namespace

std::string EnergyPopup::Minute() {
    return Localization::Format("{0:0.###}", DataService::Current().GameSettings().EnergyRechargeRate() / 60.0);
}

int EnergyPopup::GetConsumerCost() {
    return CacheSystem::Read<OutOfEnergyData>()->GetCost();
}

void EnergyPopup::NextConsumer() {
    CacheSystem::Read<OutOfEnergyData>()->Next();
}

int EnergyPopup::GetRewardedVideosLimit() {
    return CacheSystem::Read<RewardedVideosEnergyRuleData>()->GetLimit();
}

void EnergyPopup::NextRewardedVideos() {
    CacheSystem::Read<RewardedVideosEnergyRuleData>()->Next();
}

int EnergyPopup::GetRewardedVideosAmount() {
    constexpr int DefaultAmount = 25;
    return RuleSections::IntOr(RewardedVideosRule::GetOutOfEnergyData(), "Amount", DefaultAmount);
}

void EnergyPopup::OnCreated() {
    BasePopup::OnCreated();
    _consumer = std::make_shared<DiamondConsumer>();
    _rewardNormal = std::make_shared<EnergyReward>(DataService::Current().GameSettings().EnergyRechargeMax());
    _rewardVideos = std::make_shared<EnergyReward>(GetRewardedVideosAmount());
    _wiring.RewardCountText->SetText(std::to_string(_rewardNormal->Amount));
    _wiring.VideoCountText->SetText(std::to_string(_rewardVideos->Amount));
    _wiring.CooldownCountText->SetText(Minute());

    _wiring.BuyButton->Executed.Subscribe(this, &EnergyPopup::BuyButton_Executed);
    _wiring.BuyButton->NonExecuted.Subscribe(this, &EnergyPopup::BuyButton_NonExecuted);
    _wiring.RewardButton->Executed.Subscribe(this, &EnergyPopup::RewardButton_Executed);
}

void EnergyPopup::OnShow() {
    BasePopup::OnShow();
    _wiring.VideoOffer->SetActive(GetRewardedVideosLimit() > 0 &&
                                  RewardedVideosRule::IsEnabled(RewardedVideosRule::GetOutOfEnergyData()) &&
                                  PlayerData::Statistics().Level.Value() >= RewardedVideosRule::GetStartLevel());

    _consumer->SetAmount(GetConsumerCost());
    _wiring.BuyButton->Initialize(_consumer, PopupName);

    const auto video = std::make_shared<RewardedVideosConsumer>();
    video->RewardData = std::make_shared<EnergyAdvertRewardData>(PopupName, _rewardVideos->Amount);
    _wiring.RewardButton->Initialize(video, PopupName);
}

void EnergyPopup::OnWarm() {
    // The refill's price as OnShow binds it, so that its background, icon and amount are drawn ahead; OnShow binds it
    // again. Its record is read only where one is stored, since reading stores one that is not, and a day's new price
    // is not stored either. The video's price is left to the showing: drawn ahead, its button's art changed what the
    // settings page, drawn ahead after it, showed.
    _consumer->SetAmount(CacheSystem::HasData<OutOfEnergyData>() ? CacheSystem::Read<OutOfEnergyData>()->PeekCost()
                                                                 : OutOfEnergyData::GetRuleCost());
    _wiring.BuyButton->Initialize(_consumer, PopupName);
}

void EnergyPopup::ExecuteReward(Reward& reward, ConsumerType paidWith) {
    const auto flying = std::make_shared<int>(reward.Count());
    // With no icon to land, nothing would release the lock.
    if (*flying > 0)
        App::DisabledEventSystem(PopupName);
    reward.Execute(false);
    reward.Move(_wiring.EnergyImage->Position(), {}, [flying](Reward&) {
        if (--*flying == 0)
            App::EnabledEventSystem(PopupName);
    });
    AnalyticsTracker::Current().OnEnergyRefilled(reward, paidWith);
}

void EnergyPopup::BuyButton_Executed(BaseConsumerButton& button, bool isPaid) {
    if (!isPaid)
        return;
    Consumer& price = *button.Consumer();
    if (price.Type() != ConsumerType::Free)
        NextConsumer();
    ExecuteReward(*_rewardNormal, ConsumerType::Diamonds);
    AnalyticsTracker::Current().OnEnergyRefilled(price);
    Hide(true);
}

void EnergyPopup::RewardButton_Executed(BaseConsumerButton&, bool isWatched) {
    if (!isWatched)
        return;
    NextRewardedVideos();
    ExecuteReward(*_rewardVideos, ConsumerType::RewardedVideos);
    Hide(true);
}

} // namespace Korvel::Merge
