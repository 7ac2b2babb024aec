#include "ui/board/infos/TimedObstacleInfos.h"

#include "board/items/Item.h"
#include "board/obstacles/BoosterManager.h"
#include "data/adverts/RewardData.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/rules/RewardedVideosRule.h"
#include "framework/cache/CacheSystem.h"
#include "framework/time/TimerController.h"
#include "ui/board/InfoBar.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/counters/CronometerComponent.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

CooldownObstacleItemInfo::CooldownObstacleItemInfo(Item& item, CooldownObstacle& obstacle)
    : SkippableObstacleInfo(item, obstacle.GetConsumer(),
                            {.ShortageTag = "CooldownSkip",
                             .VideoRule = RewardedVideosRule::GetCooldowns(),
                             .Allowance = CacheSystem::Read<RewardedVideosCooldownsRuleData>(),
                             .Placement = std::make_shared<CooldownObstacleAdvertRewardData>("CooldownSkipped", item)}),
      _obstacle(obstacle) {
    Set(IsRewardedVideosButton, IsEligibleForItem());
}

std::string CooldownObstacleItemInfo::GetInfo() {
    return GetItemName() + ". " + GetSpawnerLabel() + GetMergeToGetNextLevel();
}

void CooldownObstacleItemInfo::OnShow(InfoBar& bar) {
    SkippableObstacleInfo::OnShow(bar);
    _obstacle->Cronometer().Updated.Subscribe(this, &CooldownObstacleItemInfo::Cronometer_Updated);
}

void CooldownObstacleItemInfo::OnHide(InfoBar& bar) {
    SkippableObstacleInfo::OnHide(bar);
    if (_obstacle)
        _obstacle->Cronometer().Updated.Unsubscribe(this);
}

void CooldownObstacleItemInfo::Destruct() {
    SkippableObstacleInfo::Destruct();
    if (const Ref<CooldownObstacle> obstacle = std::exchange(_obstacle, nullptr)) {
        obstacle->Cronometer().Updated.Unsubscribe(this);
        obstacle->Cronometer().Stop();
    }
}

std::shared_ptr<IBooster> CooldownObstacleItemInfo::GetBooster() const {
    return BoosterManager::GetBooster<CooldownObstacleBooster>();
}

void CooldownObstacleItemInfo::ReportSkipped(const Product& product) const {
    AnalyticsTracker::Current().OnCooldownSkipped(product, *GetConsumer());
}

void CooldownObstacleItemInfo::ReportRewardedSkipped(const Product& product) const {
    AnalyticsTracker::Current().OnCooldownRewardedSkipped(product);
}

void CooldownObstacleItemInfo::Cronometer_Updated() {
    Set(IsRewardedVideosButton, IsEligibleForTime(_obstacle->Cronometer().Value()));
    RefreshVideoButton();
}

DuplicateObstacleItemInfo::DuplicateObstacleItemInfo(Item& item, std::shared_ptr<Consumer> consumer)
    : SkippableObstacleInfo(
          item, std::move(consumer),
          {.ShortageTag = "DuplicateSkip",
           .VideoRule = RewardedVideosRule::GetDuplicates(),
           .Allowance = CacheSystem::Read<RewardedVideosDuplicatesRuleData>(),
           .Placement = std::make_shared<CooldownObstacleAdvertRewardData>("DuplicatesSkipped", item)}) {
    Set(IsRewardedVideosButton, IsEligibleForItem());
}

std::string DuplicateObstacleItemInfo::GetInfo() {
    return Localization::GetItemDuplicated();
}

std::string DuplicateObstacleItemInfo::GetSkipButtonText() {
    return Localization::GetGet();
}

std::shared_ptr<IBooster> DuplicateObstacleItemInfo::GetBooster() const {
    return BoosterManager::GetBooster<DuplicateObstacleBooster>();
}

void DuplicateObstacleItemInfo::ReportSkipped(const Product& product) const {
    AnalyticsTracker::Current().OnDuplicateSkipped(product, *GetConsumer());
}

void DuplicateObstacleItemInfo::ReportRewardedSkipped(const Product& product) const {
    AnalyticsTracker::Current().OnDuplicateRewardedSkipped(product);
}

LockedObstacleItemInfo::LockedObstacleItemInfo(Item& item, LockedObstacle& obstacle)
    : SkippableObstacleInfo(item, obstacle.GetConsumer(),
                            {.ShortageTag = "LockedSkip",
                             .VideoRule = RewardedVideosRule::GetLocked(),
                             .Allowance = CacheSystem::Read<RewardedVideosLockedRuleData>(),
                             .Placement = std::make_shared<LockedObstacleAdvertRewardData>("LockedSkipped", item)}),
      _obstacle(obstacle), _duration(obstacle.SecondsLeft()) {
    SetState(obstacle.State());
}

std::string LockedObstacleItemInfo::GetInfo() {
    const std::string left = TimerController::GetRemainingTime(_duration);
    if (_state)
        return Localization::GetInfoBarItemUnlocking(left);
    const std::string wait = Localization::GetInfoBarItemUnlock(left);

    const bool isLocked = LockedObstacle::IsAnyUnlocking();
    if (Get(IsLockedButton) == isLocked) {
        Set(IsLockedButton, !isLocked);
        Info::Refresh();
    }
    return isLocked ? Localization::GetItemAlreadyUnlocking()
                    : GetItemName() + ". " + wait + " " + GetMergeToGetNextLevel();
}

void LockedObstacleItemInfo::Refresh() {
    if (_obstacle) {
        SetState(_obstacle->State());
        SetDuration(_obstacle->SecondsLeft());
    }
    Info::Refresh();
}

void LockedObstacleItemInfo::OnShow(InfoBar& bar) {
    SkippableObstacleInfo::OnShow(bar);
    bar.LockedButton().Click.Subscribe(this, &LockedObstacleItemInfo::LockedButton_Click);
}

void LockedObstacleItemInfo::OnHide(InfoBar& bar) {
    SkippableObstacleInfo::OnHide(bar);
    bar.LockedButton().Click.Unsubscribe(this);
}

void LockedObstacleItemInfo::Destruct() {
    _obstacle = nullptr;
    SkippableObstacleInfo::Destruct();
}

std::shared_ptr<IBooster> LockedObstacleItemInfo::GetBooster() const {
    return BoosterManager::GetBooster<LockedObstacleBooster>();
}

void LockedObstacleItemInfo::ReportSkipped(const Product& product) const {
    AnalyticsTracker::Current().OnLockedSkipped(product, *GetConsumer());
}

void LockedObstacleItemInfo::ReportRewardedSkipped(const Product& product) const {
    AnalyticsTracker::Current().OnLockedRewardedSkipped(product);
}

void LockedObstacleItemInfo::SetState(bool isUnlocking) {
    _state = isUnlocking;
    Set(IsSkipButton, isUnlocking);
    Set(IsLockedButton, !isUnlocking);
}

void LockedObstacleItemInfo::SetDuration(float seconds) {
    _duration = seconds;
    // The bar takes the flag over as it stands, so it must also say whether there is a video.
    if (_state && _view && _view->ShownInfo().get() == this)
        Set(IsRewardedVideosButton, IsEligibleForTime(seconds) && IsVideoReady());
}

void LockedObstacleItemInfo::LockedButton_Click() {
    if (_obstacle)
        _obstacle->Begin();
}

} // namespace Korvel::Merge
