#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "framework/core/BaseComponent.h"
#include "framework/json/JsonValue.h"
#include "services/analytics/ResourceEntry.h"

namespace Korvel::Merge {

/// The sink of the custom-event service. Each event says how far the player has come and which groups they are in.
class ByteBrewManager : public BaseComponent {
public:
    /// Sends no event, but settles the groups.
    void OnGameStarted();
    void NewSourceEvent(const ResourceEntry& entry);
    void NewSinkEvent(const ResourceEntry& entry);

    void OnLevelCompleted(int level);
    void OnQuestCompleted(const std::string& type, const std::string& map, int index);
    void OnMapCompleted(const std::string& map, int mapIndex);
    void OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial);
    void OnCustomerCompleted(const CustomerPlayerData& customer);
    void OnProducerUnlocked(const Product& item);
    void OnOutOfEnergy();
    void OnOutOf(const std::string& currency, const std::string& place, const Product& item);

    void OnRewardedVideosCompleted(int count);
    void OnRewardedSkipped(const std::string& obstacle, const Product& item);
    void OnRewardedWatched(const std::string& name, const std::string& matchID);

    void OnScreenChanged(const std::string& name);
    void OnPopupOpened(const std::string& name);
    void OnPushNotificationChanged(bool authorization);
    void OnReviewVoted(int rate);
    void OnReset();

    void OnMapDialogueShowed(const std::string& map);
    void OnMapDialogueClosed(const std::string& map, bool skip);
    void OnQuestDialogueShowed(const std::string& map, int questIndex, int index);
    void OnQuestDialogueClosed(const std::string& map, int questIndex, int index, bool skip);
    void OnEventRewardClaimed(int rewardNo, const std::string& eventName);
    void OnEventCompleted(const std::string& eventName);
    void OnEventFinished(const std::string& eventName, int rewardNo);

    void OnStoreOpenned();
    void OnFlashSaleRewardedRefreshed();
    void OnFlashSaleItemPurchased(const Product& item, const Consumer& price);
    void OnBoosterItemPurchased(const Product& item, const Consumer& price);
    void OnPurchaseCompleted(const PurchasedProduct& product);
    void OnFirstPurchaseCompleted(const PurchasedProduct& product);

private:
    void OnStart() override;

    static JsonMap GetDefaultProps();
    /// Sends the defaults with the event's own parameters laid over them.
    void Send(const std::string& eventName, const JsonMap& own = {});
    void NewCustomEvent(const std::string& eventName, JsonMap parameters);

    std::string _variantName = "NoVariant";
    std::string _segment;
};

} // namespace Korvel::Merge
