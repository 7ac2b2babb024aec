#pragma once

#include "ui/board/infos/SkippableObstacleInfo.h"

namespace Korvel::Merge {

class CooldownObstacle;
class LockedObstacle;

/// For a producer that is recharging. The video is offered once the price has fallen far enough.
class CooldownObstacleItemInfo : public SkippableObstacleInfo {
public:
    CooldownObstacleItemInfo(Item& item, CooldownObstacle& obstacle);

    std::string GetInfo() override;
    void OnShow(InfoBar& bar) override;
    void OnHide(InfoBar& bar) override;
    void Destruct() override;

private:
    std::shared_ptr<IBooster> GetBooster() const override;
    void ReportSkipped(const Product& product) const override;
    void ReportRewardedSkipped(const Product& product) const override;
    void Cronometer_Updated();

    Ref<CooldownObstacle> _obstacle;
};

/// For a duplicate in its bubble.
class DuplicateObstacleItemInfo : public SkippableObstacleInfo {
public:
    DuplicateObstacleItemInfo(Item& item, std::shared_ptr<Consumer> consumer);

    std::string GetInfo() override;
    std::string GetSkipButtonText() override;

private:
    std::shared_ptr<IBooster> GetBooster() const override;
    void ReportSkipped(const Product& product) const override;
    void ReportRewardedSkipped(const Product& product) const override;
};

/// For a lock: it offers to start the unlocking, and from then on to skip it.
class LockedObstacleItemInfo : public SkippableObstacleInfo {
public:
    LockedObstacleItemInfo(Item& item, LockedObstacle& obstacle);

    std::string GetInfo() override;
    /// Catches up with the lock, which calls it as it starts and on every tick.
    void Refresh() override;
    void OnShow(InfoBar& bar) override;
    void OnHide(InfoBar& bar) override;
    void Destruct() override;

private:
    std::shared_ptr<IBooster> GetBooster() const override;
    void ReportSkipped(const Product& product) const override;
    void ReportRewardedSkipped(const Product& product) const override;
    void SetState(bool isUnlocking);
    void SetDuration(float seconds);
    void LockedButton_Click();

    Ref<LockedObstacle> _obstacle;
    bool _state = false;
    float _duration;
};

} // namespace Korvel::Merge
