#pragma once

#include "data/rules/RuleSections.h"
#include "ui/board/infos/ObstacleInfos.h"

namespace Korvel::Merge {

class BaseConsumerButton;
class BaseRewardedVideosRuleData;
class Consumer;
class IBooster;
struct RewardData;

/// Lets the player end an obstacle's wait early, for its price or for a video.
class SkippableObstacleInfo : public ObstacleInfo {
public:
    const std::shared_ptr<Consumer>& GetConsumer() const { return _consumer; }

    void OnShow(InfoBar& bar) override;
    void OnHide(InfoBar& bar) override;

protected:
    /// All that tells one kind of skip from another.
    struct Terms {
        /// Names the wait when the player is short of its price.
        std::string ShortageTag;
        RuleSection VideoRule;
        std::shared_ptr<BaseRewardedVideosRuleData> Allowance;
        std::shared_ptr<RewardData> Placement;
    };

    SkippableObstacleInfo(Item& item, std::shared_ptr<Consumer> consumer, Terms terms);

    /// Whether a video may stand in for the item's full price, or for that of the time left.
    bool IsEligibleForItem() const;
    bool IsEligibleForTime(float seconds) const;
    static bool IsVideoReady();
    /// Shows the video button if the flag is set and there is a video to play.
    void RefreshVideoButton();

    virtual std::shared_ptr<IBooster> GetBooster() const = 0;
    virtual void ReportSkipped(const Product& product) const = 0;
    virtual void ReportRewardedSkipped(const Product& product) const = 0;

private:
    bool IsEligible(int price) const;
    void PauseObstacle(bool paused) const;
    Product Skip();
    void SkipButton_Executed(BaseConsumerButton&, bool isPaid);
    void SkipButton_NonExecuted();
    void RewardedButton_Executed(BaseConsumerButton&, bool isWatched);

    std::shared_ptr<Consumer> _consumer;
    Terms _terms;
};

} // namespace Korvel::Merge
