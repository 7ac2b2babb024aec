/*
 * Offers two ways past an obstacle: paying with the skip button or watching a rewarded video.
 * OnShow connects both buttons of the bar to this info and OnHide disconnects them. Either way,
 * success runs the booster through Skip and then reports the product it returns. The obstacle is
 * paused from the click on the video button, and resumed if the video does not go through.
 */
#include "ui/board/infos/SkippableObstacleInfo.h"

#include "board/items/Item.h"
#include "board/obstacles/Boosters.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/prices/FreeConsumers.h"
#include "data/rules/CooldownRule.h"
#include "data/rules/CostsRule.h"
#include "data/rules/RewardedVideosRule.h"
#include "framework/adverts/AdvertService.h"
#include "framework/serialization/EnumName.h"
#include "framework/utilities/TypeName.h"
#include "ui/board/InfoBar.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

SkippableObstacleInfo::SkippableObstacleInfo(Item& item, std::shared_ptr<Consumer> consumer, Terms terms)
    : ObstacleInfo(item), _consumer(std::move(consumer)), _terms(std::move(terms)) {
    Set(IsInfoButton, true);
    Set(IsSkipButton, true);
}

void SkippableObstacleInfo::OnShow(InfoBar& bar) {
    ObstacleInfo::OnShow(bar);
    // typeid looks at the object's actual class, so each derived info reports a location of its
    // own.
    const std::string location = TypeName(typeid(*this));

    BaseConsumerButton& skip = bar.SkipButton();
    skip.Executed.Subscribe(this, &SkippableObstacleInfo::SkipButton_Executed);
    skip.NonExecuted.Subscribe(this, &SkippableObstacleInfo::SkipButton_NonExecuted);
    skip.Initialize(_consumer, location);

    const auto video = std::make_shared<RewardedVideosConsumer>();
    video->RewardData = _terms.Placement;
    BaseConsumerButton& watch = bar.RewardedVideosButton();
    // The lambdas are subscribed under this as well, so OnHide can remove them without keeping
    // handles.
    watch.Click.Subscribe(this, [this] { PauseObstacle(true); });
    watch.NonExecuted.Subscribe(this, [this] { PauseObstacle(false); });
    watch.Executed.Subscribe(this, &SkippableObstacleInfo::RewardedButton_Executed);
    watch.Initialize(video, location);
    // The bar has already shown or hidden the button by the flag alone, so readiness is applied on
    // top here.
    RefreshVideoButton();
}

void SkippableObstacleInfo::OnHide(InfoBar& bar) {
    for (BaseConsumerButton* button : {&bar.SkipButton(), &bar.RewardedVideosButton()}) {
        button->Click.Unsubscribe(this);
        button->Executed.Unsubscribe(this);
        button->NonExecuted.Unsubscribe(this);
    }
}

bool SkippableObstacleInfo::IsEligibleForItem() const {
    return IsEligible(CostsRule::Get(_consumer->Type(), *_item));
}

bool SkippableObstacleInfo::IsEligibleForTime(float seconds) const {
    return IsEligible(CooldownRule::Get(CooldownRule::GetData(_consumer->Type()), seconds));
}

// All four conditions must hold: an allowance of at least 1, an enabled rule, the start level
// reached and an accepted price. With a start level of 5, a player at level 5 passes and one at
// level 4 does not.
bool SkippableObstacleInfo::IsEligible(int price) const {
    return _terms.Allowance->GetLimit() >= 1 && RewardedVideosRule::IsEnabled(_terms.VideoRule) &&
           PlayerData::Statistics().Level.Value() >= RewardedVideosRule::GetStartLevel() &&
           RewardedVideosRule::CheckCost(_terms.VideoRule, price);
}

bool SkippableObstacleInfo::IsVideoReady() {
    return AdvertService::Current().IsRewardedVideoReady();
}

void SkippableObstacleInfo::RefreshVideoButton() {
    // Only the bar's widget is changed. The info's flag still records that a video is wanted, so a
    // later call can bring the button back. _view is empty before the first showing and after
    // Destruct.
    if (_view)
        _view->Set(IsRewardedVideosButton, Get(IsRewardedVideosButton) && IsVideoReady());
}

void SkippableObstacleInfo::PauseObstacle(bool paused) const {
    // Nothing happens if the item is gone or its obstacle is not one that can be paused.
    if (const auto obstacle = _item ? ObstacleManager::GetObstacle(*_item).As<IPauseableObstacle>() : nullptr)
        obstacle->Pause(paused);
}

Product SkippableObstacleInfo::Skip() {
    // Popping a bubble puts its item back in the pool, so the report needs a copy.
    const Product product = *_item;
    // Callers should use the returned product from here on, not _item.
    GetBooster()->Execute(_item);
    return product;
}

void SkippableObstacleInfo::SkipButton_Executed(BaseConsumerButton&, bool isPaid) {
    if (isPaid)
        ReportSkipped(Skip());
}

void SkippableObstacleInfo::SkipButton_NonExecuted() {
    AnalyticsTracker::Current().OnOutOf(std::string(EnumName(_consumer->Type())), _terms.ShortageTag, *_item);
}

void SkippableObstacleInfo::RewardedButton_Executed(BaseConsumerButton&, bool isWatched) {
    // Lifts the pause that the click began. After a watched video there is no such call, as the
    // booster is run instead.
    if (!isWatched)
        return PauseObstacle(false);
    // Reached only for a watched video, so one that was broken off does not advance the allowance.
    _terms.Allowance->Next();
    ReportRewardedSkipped(Skip());
}

} // namespace Korvel::Merge
