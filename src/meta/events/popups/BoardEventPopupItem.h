#pragma once

#include <vector>

#include "data/customers/ExpressionType.h"
#include "meta/events/popups/BaseEventPopupItem.h"

namespace Korvel::Merge {

class Character;
class ProgressiveBoardGameEvent;
class Reward;
class RewardProgress;
class SliderProgress;

/// The page of an event that counts an amount: its tiers, the way to the next, and the claim of those left unpaid.
class BoardEventPopupItem : public BaseEventPopupItem {
public:
    struct Wiring {
        BaseEventPopupItem::Wiring Base;
        Ref<UIButton> HelpButton;
        Ref<Merge::RewardProgress> RewardProgress;
        Ref<SliderProgress> Progress;
        Ref<Text> ProgressText;
        /// These two are optional.
        Ref<Text> CountText;
        Ref<Merge::Character> Character;
    };

    explicit BoardEventPopupItem(Wiring wiring) : BaseEventPopupItem(wiring.Base), _wiring(std::move(wiring)) {}

    Merge::RewardProgress& RewardProgress() const { return _wiring.RewardProgress; }
    /// How the host feels about the outcome: happy, angry, or idle while it is open.
    ExpressionType Mood() const;
    bool IsClaiming() const override { return _isClaiming; }

private:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    void OnInitialized() override;
    void OnEnabled() override;
    void OnClaimed() override;

    std::shared_ptr<ProgressiveBoardGameEvent> Progressive() const;
    void PrepareProgress();
    void PrepareIcon(const std::string& id);
    void PrepareCharacter();
    Routine SetAnimationNextFrame(ExpressionType expression);
    /// Marks the won tiers as paid, and returns their rewards merged.
    Rewards GetRewards();
    static void ExecuteRewards(const Rewards& rewards);
    static void CollectRewards(const Rewards& rewards, Ref<BoardEventPopupItem> item);

    Wiring _wiring;
    RoutineHandle _characterRoutine;
    bool _isClaiming = false;
};

} // namespace Korvel::Merge
