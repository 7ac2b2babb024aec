/*
 * Offers one handler for each kind of report that becomes a telemetry event. The handlers do not
 * depend on one another: there are no fields, so no call prepares another, and what they need
 * beyond their arguments is read from the player's data when they run. Callers therefore report
 * while that data still shows the moment they mean.
 */
#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// The sink that turns reports into telemetry events of the game's own backend.
class PlayFabAnalytics : public BaseComponent {
public:
    void OnGameStarted();
    void OnLevelCompleted(int level);
    // The type is built into the event's name, so each new value makes a new event.
    void OnQuestCompleted(const std::string& type, const std::string& map, int index);
    // Takes the index from the player's map data and not from the caller.
    void OnMapCompleted();
    void OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial);

    void OnCustomerCompleted(const CustomerPlayerData& customer, const AnalyticsTracker::Rewards& rewards);
    void OnCustomerReady(const CustomerPlayerData& customer, const AnalyticsTracker::Rewards& rewards);
    // In the item reports below, the reward or price is what the item brought or cost, and is sent
    // beside the item's ID and order.
    void OnItemSold(const Product& item, const Reward& reward);
    void OnItemRefunded(const Product& item, const Reward& reward);
    void OnItemRemoved(const Product& item);
    void OnItemUndoRemoved(const Product& item);
    void OnTapProductGeneratorException(const Product& item, bool isInitialized, bool isDestroyed);
    void OnDuplicateElapsed(const Product& item, const Consumer& price);
    void OnCooldownShowed(const Product& item, const Consumer& price);
    void OnSkipped(const std::string& obstacle, const Product& item, const Consumer& price);
    // The match ID may be empty, and is then left out.
    void OnRewardedWatched(const std::string& name, const std::string& matchID);

    void OnOutOfEnergy();
    // The currency is built into the event's name, while the place and the item are members.
    void OnOutOf(const std::string& currency, const std::string& place, const Product& item);
    void OnCurrencyItemCollected(const Reward& reward);
    void OnEnergyRefilled(const Consumer& price);
    // For a refill that came as a reward; the other overload takes just the price.
    void OnEnergyRefilled(const Reward& reward, ConsumerType paidWith);
    void OnInventorySlotUnlocked(int count, const Consumer& price);
    void OnRewardClaimed(const std::string& name, const AnalyticsTracker::Rewards& rewards);

    void OnPopupOpened(const std::string& name);
    // "Board" and "Home" also send the board and the customers.
    void OnScreenChanged(const std::string& name);
    void OnPushNotificationChanged(bool authorization);
    void OnReviewShowed();
    void OnReviewVoted(int rate);

    void OnMapDialogueShowed(const std::string& map);
    void OnMapDialogueClosed(const std::string& map, bool skip);
    void OnQuestDialogueShowed(const std::string& map, int questIndex, int index);
    // The quest's index comes before the dialogue's.
    void OnQuestDialogueClosed(const std::string& map, int questIndex, int index, bool skip);
    void OnEventCompleted(const std::string& eventName);
    void OnEventFinished(const std::string& eventName, int rewardNo);
    // Takes the number before the name, the reverse of OnEventFinished.
    void OnEventRewardClaimed(int rewardNo, const std::string& eventName);

    void OnDailySpecialsItemClaimed(const Reward& reward, const Consumer& price);
    void OnFlashSaleItemPurchased(const Reward& reward, const Consumer& price);
    void OnBoosterItemPurchased(const Reward& reward, const Consumer& price);
    // For a refresh with a price; the one paid with a video has its own handler below.
    void OnFlashSaleRefreshed(const Consumer& price);
    void OnFlashSaleRewardedRefreshed();
};

} // namespace Korvel::Merge
