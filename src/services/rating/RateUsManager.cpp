#include "services/rating/RateUsManager.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/rules/FeatureRules.h"
#include "engine/sdk/IStoreReview.h"
#include "engine/sdk/Sdk.h"
#include "meta/level/LevelManager.h"
#include "ui/player/rating/RateUsPopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {

void RateUsManager::OnCreated() {
    if (PlayerData::Statistics().Level.Value() < RateUsRule::GetStartLevel())
        _levelManager->Changed.Subscribe(this, &RateUsManager::LevelManager_Changed);
}

void RateUsManager::LevelManager_Changed(int level) {
    if (level >= RateUsRule::GetStartLevel())
        _levelManager->Changed.Unsubscribe(this);
    if (level == RateUsRule::GetStartLevel())
        QueueCommandExecutor::Add(std::make_shared<RateUsQueueCommand>(this));
}

void RateUsManager::ShowReview() {
    AnalyticsTracker::Current().OnReviewShowed();
    Sdk::Get<IStoreReview>().RequestReviewFlow(WhileAlive(this, [this](std::optional<std::string> reviewInfo) {
        if (!reviewInfo)
            return;
        _isReviewFlowAvailable = true;
        Sdk::Get<IStoreReview>().LaunchReviewFlow(*reviewInfo);
    }));
    if (_isReviewFlowAvailable)
        return;

    _popup = PopupService::GetPopup<RateUsPopup>();
    if (!_popup)
        return;
    _popup->CloseButtonClick.Subscribe(this, [this] { Vote(0); });
    _popup->Submited.Subscribe(this, [this] { Vote(_popup->Rate()); });
    _popup->Show();
}

void RateUsManager::Vote(int rate) {
    _popup->CloseButtonClick.Unsubscribe(this);
    _popup->Submited.Unsubscribe(this);
    AnalyticsTracker::Current().OnReviewVoted(rate);
}

void RateUsQueueCommand::OnBegin() {
    _rateUsManager->ShowReview();
    const Ref<RateUsPopup> popup = _rateUsManager->Popup();
    if (!popup)
        return End();
    popup->CloseButtonClick.Subscribe(this, &RateUsQueueCommand::End);
    popup->Submited.Subscribe(this, &RateUsQueueCommand::End);
    popup->ShowCompleted.Subscribe(this, &RateUsQueueCommand::Activate);
}

void RateUsQueueCommand::OnDestructed() {
    const Ref<RateUsManager> manager = std::exchange(_rateUsManager, nullptr);
    if (const Ref<RateUsPopup> popup = manager ? manager->Popup() : nullptr) {
        popup->CloseButtonClick.Unsubscribe(this);
        popup->Submited.Unsubscribe(this);
        popup->ShowCompleted.Unsubscribe(this);
    }
}

} // namespace Korvel::Merge
