#include "services/analytics/ByteBrewManager.h"

#include <fmt/format.h>

#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/items/MatchIDFactory.h"
#include "data/player/CustomersData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/prices/Consumer.h"
#include "data/settings/IGameSettings.h"
#include "engine/device/Device.h"
#include "engine/sdk/ICustomEvents.h"
#include "engine/sdk/Sdk.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

ICustomEvents& Service() {
    return Sdk::Get<ICustomEvents>();
}

std::string ToText(const JsonValue& value) {
    if (const std::string* text = value.As<std::string>())
        return *text;
    if (const bool* flag = value.As<bool>())
        return *flag ? "True" : "False";
    return value.JSON();
}

/// The first of the spending segments that the player's segments name.
std::string FindSegment(const std::string& segments) {
    static constexpr const char* names[] = {"NON-PURCHASERS", "MINNOWS", "DOLPHINS", "SHARKS", "WHALES"};
    for (const char* name : names) {
        if (segments.find(name) != std::string::npos)
            return name;
    }
    return names[0];
}

JsonMap Describe(const ResourceEntry& entry) {
    return {{"Currency", entry.Currency}, {"Amount", entry.Amount}, {"ItemType", entry.ItemType}, {"ItemID", entry.ItemID}};
}

JsonMap Bought(const Product& item, const Consumer& price) {
    return {{"ProductID", item.ID}, {"Order", item.Order}, {"ConsumerType", EnumName(price.Type())}, {"ConsumerAmount", price.Amount()}};
}

} // namespace

void ByteBrewManager::OnStart() {
    BaseComponent::OnStart();
    Service().Initialize();
    Service().StartPushNotifications();
}

void ByteBrewManager::OnGameStarted() {
    if (std::string variant = DataService::Current().GameSettings().Variant(); !variant.empty())
        _variantName = std::move(variant);
    _segment = FindSegment(PlayerData::Info().Segments);

    Service().SetUserAttribute("ID", PlayerData::Info().ID);
    Service().SetUserAttribute("Variant", _variantName);
    Service().SetUserAttribute("Segment", _segment);
}

JsonMap ByteBrewManager::GetDefaultProps() {
    const CurrencyData& currencies = PlayerData::Currencies();
    return {
        {"Level", PlayerData::Statistics().Level.Value()},
        {"MapIndex", StatisticsData::Map()},
        {"QuestIndex", StatisticsData::Quest()},
        {"Money", currencies.Money.Value()},
        {"Diamond", currencies.Diamond.Value()},
        {"Energy", currencies.Energy.Value()},
        {"Lang", Device::LanguageName()},
        {"GameLang", PlayerData::Info().Language.value_or("")},
    };
}

void ByteBrewManager::Send(const std::string& eventName, const JsonMap& own) {
    JsonMap parameters = GetDefaultProps();
    for (const auto& [key, value] : own)
        parameters.Set(key, value);
    NewCustomEvent(eventName, std::move(parameters));
}

void ByteBrewManager::NewCustomEvent(const std::string& eventName, JsonMap parameters) {
    parameters.Set("ID", PlayerData::Info().ID);
    parameters.Set("Variant", _variantName);
    parameters.Set("Segment", _segment);

    EventParameters texts;
    for (const auto& [key, value] : parameters)
        texts.emplace_back(key, ToText(value));
    Service().NewCustomEvent(eventName, texts);
}

void ByteBrewManager::NewSourceEvent(const ResourceEntry& entry) {
    JsonMap parameters = Describe(entry);
    parameters.Set("Name", entry.Name);
    parameters.Set("Level", PlayerData::Statistics().Level.Value());
    NewCustomEvent("Source", std::move(parameters));
}

void ByteBrewManager::NewSinkEvent(const ResourceEntry& entry) {
    JsonMap parameters = Describe(entry);
    parameters.Set("Level", PlayerData::Statistics().Level.Value());
    NewCustomEvent("Sink", std::move(parameters));
}

void ByteBrewManager::OnLevelCompleted(int level) {
    Send("LevelCompleted", {{"Level", level}});
}

void ByteBrewManager::OnQuestCompleted(const std::string& type, const std::string& map, int index) {
    Send(type + "Completed", {{"QuestIndex", index}, {"Map", map}});
}

void ByteBrewManager::OnMapCompleted(const std::string& map, int mapIndex) {
    Send("MapCompleted", {{"MapIndex", mapIndex}, {"Map", map}});
}

void ByteBrewManager::OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial) {
    Send("Tutorial", {{"Name", EnumName(tutorial)}});
}

void ByteBrewManager::OnCustomerCompleted(const CustomerPlayerData& customer) {
    Send("CustomerCompleted", {{"TaskIndex", customer.Index}, {"TaskOrder", customer.Order}});
}

void ByteBrewManager::OnProducerUnlocked(const Product& item) {
    Send("ProducerUnlocked", {{"Item", MatchIDFactory::ToID(item)}});
}

void ByteBrewManager::OnOutOfEnergy() {
    Send("OutOfEnergy");
}

void ByteBrewManager::OnOutOf(const std::string& currency, const std::string& place, const Product& item) {
    Send("OutOf" + currency, {{"Place", place}, {"ItemID", item.ID}, {"Order", item.Order}});
}

void ByteBrewManager::OnRewardedVideosCompleted(int count) {
    Send("RewardedVideosCompleted", {{"Count", count}});
}

void ByteBrewManager::OnRewardedSkipped(const std::string& obstacle, const Product& item) {
    Send("OnRewarded" + obstacle + "Skipped", {{"Item", MatchIDFactory::ToID(item)}});
}

void ByteBrewManager::OnRewardedWatched(const std::string& name, const std::string& matchID) {
    JsonMap own{{"Name", name}};
    if (!matchID.empty())
        own.Set("Item", matchID);
    Send("RewardedWatched", own);
}

void ByteBrewManager::OnScreenChanged(const std::string& name) {
    Send("Screen", {{"Name", name}});
}

void ByteBrewManager::OnPopupOpened(const std::string& name) {
    Send("Popup", {{"Name", name}});
}

void ByteBrewManager::OnPushNotificationChanged(bool authorization) {
    Send("PushNotification", {{"Authorization", authorization ? "Allowed" : "NotAllowed"}});
}

void ByteBrewManager::OnReviewVoted(int rate) {
    Send("Review", {{"Rate", rate}});
}

void ByteBrewManager::OnReset() {
    Send("Reset");
}

void ByteBrewManager::OnMapDialogueShowed(const std::string& map) {
    Send("DialogueShowed", {{"Map", map}, {"Type", "Map"}});
}

void ByteBrewManager::OnMapDialogueClosed(const std::string& map, bool skip) {
    Send("DialogueClosed", {{"Map", map}, {"Type", "Map"}, {"DialogueIndex", -1}, {"Skip", skip}});
}

void ByteBrewManager::OnQuestDialogueShowed(const std::string& map, int questIndex, int index) {
    Send("DialogueShowed", {{"QuestIndex", questIndex}, {"Map", map}, {"Type", "Quest"}, {"DialogueIndex", index}});
}

void ByteBrewManager::OnQuestDialogueClosed(const std::string& map, int questIndex, int index, bool skip) {
    Send("DialogueClosed", {{"QuestIndex", questIndex}, {"Map", map}, {"Type", "Quest"}, {"DialogueIndex", index}, {"Skip", skip}});
}

void ByteBrewManager::OnEventRewardClaimed(int rewardNo, const std::string& eventName) {
    Send("EventRewardClaimed", {{"RewardNo", rewardNo}, {"EventName", eventName}});
}

void ByteBrewManager::OnEventCompleted(const std::string& eventName) {
    Send("EventCompleted", {{"EventName", eventName}});
}

void ByteBrewManager::OnEventFinished(const std::string& eventName, int rewardNo) {
    Send("EventFinished", {{"EventName", eventName}, {"RewardNo", rewardNo}});
}

void ByteBrewManager::OnStoreOpenned() {
    Send("StoreOpenned");
}

void ByteBrewManager::OnFlashSaleRewardedRefreshed() {
    Send("FlashSaleRewardedRefreshed");
}

void ByteBrewManager::OnFlashSaleItemPurchased(const Product& item, const Consumer& price) {
    Send("FlashSaleItemPurchased", Bought(item, price));
}

void ByteBrewManager::OnBoosterItemPurchased(const Product& item, const Consumer& price) {
    Send("BoosterItemPurchased", Bought(item, price));
}

void ByteBrewManager::OnPurchaseCompleted(const PurchasedProduct& product) {
    Send("PurchaseCompleted", {{"Product", product.ID}, {"Currency", product.CurrencyCode}, {"Amount", fmt::to_string(static_cast<float>(product.PriceInHundredths / 100.0))}, {"Days", PlayerData::Info().ElapsedDays}});
}

void ByteBrewManager::OnFirstPurchaseCompleted(const PurchasedProduct& product) {
    Send("FirstPurchaseCompleted", {{"Product", product.ID}, {"Days", PlayerData::Info().ElapsedDays}});
}

} // namespace Korvel::Merge
