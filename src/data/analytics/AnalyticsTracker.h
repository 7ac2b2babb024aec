#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/Product.h"
#include "data/rules/ConsumerType.h"
#include "engine/core/Ref.h"

namespace Korvel::Merge {

class Consumer;
class Reward;
struct CustomerPlayerData;
struct MapData;
struct QuestData;

/// What the store sold.
struct PurchasedProduct {
    std::string ID;
    std::string Title;
    std::string CurrencyCode;
    int PriceInHundredths = 0;
};

/// The one place to which the game reports what the player does: `AnalyticsTracker::Current().OnOutOfEnergy()`.
/// This class drops every report; the hub that the game scene installs derives from it. Items are passed as products,
/// by value, because the item itself may be back in its pool by the time it is reported.
class AnalyticsTracker {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    /// The milestones of a new player's first game.
    enum class Tutorial {
        Step1_PlayButton,
        Step2_MergeOnPan,
        Step3_TapOnProducer,
        Step4_MergeOnEggs,
        Step5_TaskCompleted,
        Step6_CheckEggs,
        Step7_FinishQuest,
        Step8_CheckQuest,
        Step9_PlayButton,
        Step10_MergeOnPan,
    };

    virtual ~AnalyticsTracker() = default;

    static AnalyticsTracker& Current();
    static bool IsInitialized();
    /// The hub must be an Object. A later one replaces an earlier one.
    static void Install(AnalyticsTracker& hub);
    /// Drops every report from now on.
    static void Reset();

    // Progress.
    virtual void OnGameStarted() {}
    virtual void OnLevelCompleted(int /*level*/, const Rewards&) {}
    virtual void OnQuestCompleted(const std::string& /*map*/, int /*index*/, const QuestData&,
                                  const std::string& /*type*/) {}
    virtual void OnQuestStarted(const QuestData&, const Consumer&, const std::string& /*type*/) {}
    virtual void OnMapCompleted(const std::string& /*map*/, int /*mapIndex*/) {}
    virtual void OnTutorialCompleted(Tutorial) {}

    // Customers and items.
    virtual void OnCustomerCompleted(const CustomerPlayerData&, const Rewards&) {}
    virtual void OnCustomerReady(const CustomerPlayerData&, const Rewards&) {}
    virtual void OnItemSold(const Product&, const Reward&) {}
    virtual void OnItemRefunded(const Product&, const Reward&) {}
    virtual void OnItemRemoved(const Product&) {}
    virtual void OnItemUndoRemoved(const Product&) {}
    /// `isWorkingProducer`: a producer item that has a producer's definition.
    virtual void OnItemBoardAdded(const Product&, bool /*isWorkingProducer*/) {}
    virtual void OnItemProduced(const Product&, const Consumer&) {}
    virtual void OnTapProductGeneratorException(const Product&, bool /*isInitialized*/, bool /*isDestroyed*/) {}

    // Obstacles.
    virtual void OnDuplicateElapsed(const Product&, const Consumer&) {}
    virtual void OnCooldownShowed(const Product&, const Consumer&) {}
    virtual void OnCooldownSkipped(const Product&, const Consumer&) {}
    virtual void OnDuplicateSkipped(const Product&, const Consumer&) {}
    virtual void OnLockedSkipped(const Product&, const Consumer&) {}
    virtual void OnCooldownRewardedSkipped(const Product&) {}
    virtual void OnDuplicateRewardedSkipped(const Product&) {}
    virtual void OnLockedRewardedSkipped(const Product&) {}

    // Currencies and energy.
    virtual void OnOutOf(const std::string& /*currency*/, const std::string& /*place*/, const Product&) {}
    virtual void OnOutOfEnergy() {}
    virtual void OnEnergyCooldownElapsed(const Reward&) {}
    virtual void OnCurrencyItemCollected(const Reward&) {}
    virtual void OnEnergyRefilled(const Reward&, ConsumerType /*paidWith*/) {}
    virtual void OnEnergyRefilled(const Consumer&) {}
    virtual void OnInventorySlotUnlocked(int /*count*/, const Consumer&) {}

    // Screens and prompts.
    virtual void OnScreenChanged(const std::string& /*name*/) {}
    virtual void OnStoreOpenned() {}
    virtual void OnReviewShowed() {}
    virtual void OnReviewVoted(int /*rate*/) {}
    virtual void OnPushNotificationChanged(bool /*authorization*/) {}
    virtual void OnSentMail() {}
    virtual void OnReset() {}

    // Dialogues, timed events and claims.
    virtual void OnMapDialogueShowed(const MapData&) {}
    virtual void OnMapDialogueClosed(const MapData&, bool /*skip*/) {}
    virtual void OnQuestDialogueShowed(const std::string& /*map*/, int /*questIndex*/, int /*index*/) {}
    virtual void OnQuestDialogueClosed(const std::string& /*map*/, int /*questIndex*/, int /*index*/, bool /*skip*/) {}
    virtual void OnEventCompleted(const std::string& /*eventName*/) {}
    virtual void OnEventFinished(const std::string& /*eventName*/, int /*rewardNo*/) {}
    virtual void OnEventRewardClaimed(int /*rewardNo*/, const std::string& /*eventName*/) {}
    virtual void OnEventRewardSource(const Rewards&) {}
    virtual void OnMessageClaimed(const Rewards&) {}
    virtual void OnRewardClaimed(const std::string& /*name*/, const Rewards&) {}

    // The shop.
    virtual void OnPurchaseCompleted(const PurchasedProduct&, const std::string& /*cardType*/, const Rewards&) {}
    virtual void OnFirstPurchaseCompleted(const PurchasedProduct&) {}
    virtual void OnFlashSaleRewardedRefreshed() {}
    virtual void OnFlashSaleRefreshed(const Consumer&) {}
    virtual void OnBoosterItemPurchased(const Reward&, const Consumer&, const std::string& /*itemType*/) {}
    virtual void OnFlashSaleItemPurchased(const Reward&, const Consumer&, const std::string& /*itemType*/) {}
    virtual void OnDailySpecialsItemClaimed(const Reward&, const Consumer&) {}

protected:
    /// Reset has just taken this hub out of service.
    virtual void OnUninstalled() {}
};

} // namespace Korvel::Merge
