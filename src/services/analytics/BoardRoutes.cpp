#include "services/analytics/AnalyticsHub.h"

#include <fmt/format.h>

#include "board/mode/GameMode.h"
#include "data/items/MatchIDFactory.h"
#include "data/maps/MapData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "framework/serialization/EnumName.h"
#include "services/analytics/Sinks.h"
#include "widgets/App.h"

namespace Korvel::Merge {

// Where the reports on progress, the board and the currencies go.

void AnalyticsHub::OnGameStarted() {
    if (!Admit("GameStarted"))
        return;
    _adjust->OnGameStarted();
    _firebase->OnGameStarted();
    _fb->OnGameStarted();
    _bb->OnGameStarted();
    _pf->OnGameStarted();
}

void AnalyticsHub::OnLevelCompleted(int level, const Rewards& rewards) {
    if (!Admit("LevelCompleted"))
        return;
    _adjust->OnLevelCompleted(level);
    _firebase->OnLevelCompleted(level);
    _fb->OnLevelCompleted(level);
    _ga->OnLevelCompleted(level);
    _pf->OnLevelCompleted(level);
    _bb->OnLevelCompleted(level);
    Sources(rewards, "SideGame", "LevelCompleted");
}

void AnalyticsHub::OnQuestCompleted(const std::string& map, int index, const QuestData& quest, const std::string& type) {
    if (!Admit(type + "Completed"))
        return;
    Sources(quest.Rewards, "SideGame", type + "Completed");
    _ga->OnQuestCompleted(map, index);
    _bb->OnQuestCompleted(type, map, index);
    _crashlytics->OnQuestCompleted(map, index);
    _pf->OnQuestCompleted(type, map, index);
}

void AnalyticsHub::OnQuestStarted(const QuestData&, const Consumer& price, const std::string& type) {
    const auto entry = ResourceEntry::Of(price, "SideGame", type + "Started");
    if (AdmitPayment(price, entry))
        Sink(entry);
}

void AnalyticsHub::OnMapCompleted(const std::string& map, int mapIndex) {
    if (!Admit("MapCompleted"))
        return;
    _ga->OnMapCompleted(map);
    _bb->OnMapCompleted(map, mapIndex);
    _crashlytics->OnMapCompleted(map, mapIndex);
    _pf->OnMapCompleted();
    _adjust->OnMapCompleted(mapIndex);
    _firebase->OnMapCompleted(mapIndex);
}

void AnalyticsHub::OnTutorialCompleted(Tutorial tutorial) {
    if (!Admit("Tutorial", EnumName(tutorial)) || !PlayerData::Info().IsNewPlayer)
        return;
    _ga->OnTutorialCompleted(tutorial);
    _bb->OnTutorialCompleted(tutorial);
    _pf->OnTutorialCompleted(tutorial);
    _fb->OnTutorialCompleted(tutorial);
    _adjust->OnTutorialCompleted(tutorial);
    _firebase->OnTutorialCompleted(tutorial);
}

void AnalyticsHub::OnCustomerCompleted(const CustomerPlayerData& customer, const Rewards& rewards) {
    CustomerSources(rewards, "CustomerCompleted");
    _pf->OnCustomerCompleted(customer, rewards);
    _bb->OnCustomerCompleted(customer);
}

void AnalyticsHub::OnCustomerReady(const CustomerPlayerData& customer, const Rewards& rewards) {
    Log("CustomerReady");
    _pf->OnCustomerReady(customer, rewards);
}

void AnalyticsHub::OnItemSold(const Product& item, const Reward& reward) {
    const auto entry = ResourceEntry::Of(reward, "InGame", "ItemSold");
    if (!Admit("Source", entry))
        return;
    Source(entry);
    _pf->OnItemSold(item, reward);
}

void AnalyticsHub::OnItemRefunded(const Product& item, const Reward& reward) {
    const auto entry = ResourceEntry::Of(reward, "InGame", "ItemRefunded");
    if (!Admit("Source", entry))
        return;
    Sink(entry);
    _pf->OnItemRefunded(item, reward);
}

void AnalyticsHub::OnItemRemoved(const Product& item) {
    if (Admit("ItemRemoved", MatchIDFactory::ToID(item)))
        _pf->OnItemRemoved(item);
}

void AnalyticsHub::OnItemUndoRemoved(const Product& item) {
    if (Admit("ItemUndoRemoved", MatchIDFactory::ToID(item)))
        _pf->OnItemUndoRemoved(item);
}

void AnalyticsHub::OnItemBoardAdded(const Product& item, bool isWorkingProducer) {
    // The producers that come back with the saved board are not news.
    const Ref<GameMode> mode = App::Get<GameMode>();
    if (isWorkingProducer && mode && mode->IsInitialized() && Admit("ProducerUnlocked"))
        _bb->OnProducerUnlocked(item);
}

void AnalyticsHub::OnTapProductGeneratorException(const Product& item, bool isInitialized, bool isDestroyed) {
    _pf->OnTapProductGeneratorException(item, isInitialized, isDestroyed);
}

void AnalyticsHub::OnDuplicateElapsed(const Product& item, const Consumer& price) {
    Log("DuplicateElapsed");
    _pf->OnDuplicateElapsed(item, price);
}

void AnalyticsHub::OnCooldownShowed(const Product& item, const Consumer& price) {
    Log("CooldownShowed");
    _pf->OnCooldownShowed(item, price);
}

void AnalyticsHub::Skipped(const std::string& obstacle, const Product& item, const Consumer& price) {
    const auto entry = ResourceEntry::Of(price, "InGame", obstacle + "Skipped");
    if (!Admit("Sink", entry))
        return;
    Sink(entry);
    _pf->OnSkipped(obstacle, item, price);
}

void AnalyticsHub::OnCooldownSkipped(const Product& item, const Consumer& price) {
    Skipped("Cooldown", item, price);
}

void AnalyticsHub::OnDuplicateSkipped(const Product& item, const Consumer& price) {
    Skipped("Duplicate", item, price);
}

void AnalyticsHub::OnLockedSkipped(const Product& item, const Consumer& price) {
    Skipped("Locked", item, price);
}

void AnalyticsHub::SkippedByVideo(const std::string& obstacle, const Product& item) {
    if (!Admit("On" + obstacle + "RewardedSkipped"))
        return;
    const std::string matchID = MatchIDFactory::ToID(item);
    _bb->OnRewardedSkipped(obstacle, item);
    VideoWatched(obstacle + "Skipped", matchID);
    _pf->OnRewardedWatched(obstacle + "Skipped", matchID);
}

void AnalyticsHub::OnCooldownRewardedSkipped(const Product& item) {
    SkippedByVideo("Cooldown", item);
}

void AnalyticsHub::OnDuplicateRewardedSkipped(const Product& item) {
    SkippedByVideo("Duplicate", item);
}

void AnalyticsHub::OnLockedRewardedSkipped(const Product& item) {
    SkippedByVideo("Locked", item);
}

void AnalyticsHub::OnOutOf(const std::string& currency, const std::string& place, const Product& item) {
    if (!Admit("OutOf" + currency))
        return;
    _bb->OnOutOf(currency, place, item);
    _pf->OnOutOf(currency, place, item);
    _adjust->OnOutOf(currency);
    _firebase->OnOutOf(currency);
}

void AnalyticsHub::OnOutOfEnergy() {
    if (!Admit("OnOutOfEnergy"))
        return;
    _bb->OnOutOfEnergy();
    _pf->OnOutOfEnergy();
    _adjust->OnOutOfEnergy();
    _firebase->OnOutOfEnergy();
}

void AnalyticsHub::OnEnergyCooldownElapsed(const Reward& reward) {
    const auto entry = ResourceEntry::Of(reward, "Idle", "EnergyCooldownElapsed");
    if (Admit("Source", entry))
        Source(entry);
}

void AnalyticsHub::OnCurrencyItemCollected(const Reward& reward) {
    const auto entry = ResourceEntry::Of(reward, "InGame", "CurrencyCollected");
    if (!Admit("Source", entry))
        return;
    Source(entry);
    _pf->OnCurrencyItemCollected(reward);
}

void AnalyticsHub::OnEnergyRefilled(const Reward& reward, ConsumerType paidWith) {
    auto entry = ResourceEntry::Of(reward, "Shop", "EnergyRefilled");
    if (!Admit("Source", entry))
        return;
    if (paidWith == ConsumerType::RewardedVideos) {
        VideoWatched("EnergyRefilled");
        entry.ItemType = "RewardedVideos";
    }
    Source(entry);
    _pf->OnEnergyRefilled(reward, paidWith);
}

void AnalyticsHub::OnEnergyRefilled(const Consumer& price) {
    const auto entry = ResourceEntry::Of(price, "Shop", "EnergyRefilled");
    if (!AdmitPayment(price, entry))
        return;
    Sink(entry);
    _pf->OnEnergyRefilled(price);
}

void AnalyticsHub::OnInventorySlotUnlocked(int count, const Consumer& price) {
    const auto entry = ResourceEntry::Of(price, "InGame", fmt::format("InventorySlotUnlocked_{}", count));
    if (!AdmitPayment(price, entry))
        return;
    Sink(entry);
    _pf->OnInventorySlotUnlocked(count, price);
}

} // namespace Korvel::Merge
