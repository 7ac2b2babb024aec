#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/IntValueSubscriber.h"
#include "framework/adverts/IAdvertisement.h"
#include "framework/core/BaseComponent.h"
#include "services/analytics/ResourceEntry.h"

namespace Korvel::Merge {

class AdjustManager;
class ByteBrewManager;
class CrashlyticsManager;
class FacebookAnalyticsManager;
class FirebaseManager;
class GameAnalyticsManager;
class IPopup;
class PlayFabAnalytics;

/// The tracker of the game scene: it logs each report and passes it to the sinks that want it. What administrators do
/// to the economy and to their progress is held back, so that it does not spoil the figures.
class AnalyticsHub : public BaseComponent, public AnalyticsTracker, public ISubscriber<RewardedVideosSubscriberMessage> {
public:
    struct Wiring {
        Ref<AdjustManager> Attribution;
        Ref<FirebaseManager> AppAnalytics;
        Ref<GameAnalyticsManager> ProductAnalytics;
        Ref<PlayFabAnalytics> Telemetry;
        Ref<FacebookAnalyticsManager> SocialEvents;
        Ref<CrashlyticsManager> CrashLog;
        Ref<ByteBrewManager> CustomEvents;
    };
    explicit AnalyticsHub(const Wiring& sinks);

    static void Log(std::string_view title, std::string_view text = {});

    // Progress.
    void OnGameStarted() override;
    void OnLevelCompleted(int level, const Rewards&) override;
    void OnQuestCompleted(const std::string& map, int index, const QuestData&,
                                  const std::string& type) override;
    void OnQuestStarted(const QuestData&, const Consumer&, const std::string& type) override;
    void OnMapCompleted(const std::string& map, int mapIndex) override;
    void OnTutorialCompleted(Tutorial) override;

    // Customers and items.
    void OnCustomerCompleted(const CustomerPlayerData&, const Rewards&) override;
    void OnCustomerReady(const CustomerPlayerData&, const Rewards&) override;
    void OnItemSold(const Product&, const Reward&) override;
    void OnItemRefunded(const Product&, const Reward&) override;
    void OnItemRemoved(const Product&) override;
    void OnItemUndoRemoved(const Product&) override;
    void OnItemBoardAdded(const Product&, bool isWorkingProducer) override;
    void OnItemProduced(const Product&, const Consumer&) override;
    void OnTapProductGeneratorException(const Product&, bool isInitialized, bool isDestroyed) override;

    // Obstacles.
    void OnDuplicateElapsed(const Product&, const Consumer&) override;
    void OnCooldownShowed(const Product&, const Consumer&) override;
    void OnCooldownSkipped(const Product&, const Consumer&) override;
    void OnDuplicateSkipped(const Product&, const Consumer&) override;
    void OnLockedSkipped(const Product&, const Consumer&) override;
    void OnCooldownRewardedSkipped(const Product&) override;
    void OnDuplicateRewardedSkipped(const Product&) override;
    void OnLockedRewardedSkipped(const Product&) override;

    // Currencies and energy.
    void OnOutOf(const std::string& currency, const std::string& place, const Product&) override;
    void OnOutOfEnergy() override;
    void OnEnergyCooldownElapsed(const Reward&) override;
    void OnCurrencyItemCollected(const Reward&) override;
    void OnEnergyRefilled(const Reward&, ConsumerType paidWith) override;
    void OnEnergyRefilled(const Consumer&) override;
    void OnInventorySlotUnlocked(int count, const Consumer&) override;

    // Screens and prompts.
    void OnScreenChanged(const std::string& name) override;
    void OnStoreOpenned() override;
    void OnReviewShowed() override;
    void OnReviewVoted(int rate) override;
    void OnPushNotificationChanged(bool authorization) override;
    void OnSentMail() override;
    void OnReset() override;

    // Dialogues, timed events and claims.
    void OnMapDialogueShowed(const MapData&) override;
    void OnMapDialogueClosed(const MapData&, bool skip) override;
    void OnQuestDialogueShowed(const std::string& map, int questIndex, int index) override;
    void OnQuestDialogueClosed(const std::string& map, int questIndex, int index, bool skip) override;
    void OnEventCompleted(const std::string& eventName) override;
    void OnEventFinished(const std::string& eventName, int rewardNo) override;
    void OnEventRewardClaimed(int rewardNo, const std::string& eventName) override;
    void OnEventRewardSource(const Rewards&) override;
    void OnMessageClaimed(const Rewards&) override;
    void OnRewardClaimed(const std::string& name, const Rewards&) override;

    // The shop.
    void OnPurchaseCompleted(const PurchasedProduct&, const std::string& cardType, const Rewards&) override;
    void OnFirstPurchaseCompleted(const PurchasedProduct&) override;
    void OnFlashSaleRewardedRefreshed() override;
    void OnFlashSaleRefreshed(const Consumer&) override;
    void OnBoosterItemPurchased(const Reward&, const Consumer&, const std::string& itemType) override;
    void OnFlashSaleItemPurchased(const Reward&, const Consumer&, const std::string& itemType) override;
    void OnDailySpecialsItemClaimed(const Reward&, const Consumer&) override;

private:
    void OnCreated() override;
    void OnDestroy() override;
    void OnUninstalled() override;

    void PopupService_AnyPopupOpened(IPopup& popup);
    void OnReceiveMessage(const RewardedVideosSubscriberMessage& message) override;
    void RewardedVideoAdShowed(std::shared_ptr<RewardRequest> request);
    void AdRevenued(const JsonMap& data);

    /// These write the log line, and tell whether the report goes any further: an administrator's does not.
    static bool Admit(std::string_view title, std::string_view text = {});
    static bool Admit(std::string_view title, const ResourceEntry& entry);
    /// The same for a price, which must also be a currency.
    static bool AdmitPayment(const Consumer& price, const ResourceEntry& entry);

    void Source(const ResourceEntry& entry);
    void Sink(const ResourceEntry& entry);
    /// One entry for each reward that is a currency.
    void Sources(const Rewards& rewards, const std::string& itemType, const std::string& itemID);
    /// The same, with a log line and the gate for each reward.
    void CustomerSources(const Rewards& rewards, const std::string& itemID);
    static Routine FlushProduction(ConsumerType type);

    void VideoWatched(const std::string& name, const std::string& matchID = {});
    void Skipped(const std::string& obstacle, const Product& item, const Consumer& price);
    void SkippedByVideo(const std::string& obstacle, const Product& item);
    /// The entries of a flash sale or a daily special. False if the report is held back.
    bool ShopClaim(const Reward& reward, const Consumer& price, const std::string& itemType, const std::string& itemID,
                   const std::string& videoName);

    Ref<AdjustManager> _adjust;
    Ref<FirebaseManager> _firebase;
    Ref<GameAnalyticsManager> _ga;
    Ref<PlayFabAnalytics> _pf;
    Ref<FacebookAnalyticsManager> _fb;
    Ref<CrashlyticsManager> _crashlytics;
    Ref<ByteBrewManager> _bb;
};

} // namespace Korvel::Merge
