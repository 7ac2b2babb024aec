/*
 * Turns reports into named telemetry events with a JSON payload. The handlers describe their
 * arguments through the helpers and, but for one, call Write, which leaves out absent members,
 * adds the base block and passes the result to TelemetryEventWriter. Nothing is kept between
 * calls: player data, board, customers and statistics are read while the event is being built, so
 * an event shows the game as it stands when the handler is called.
 */
#include "services/analytics/PlayFabAnalytics.h"

#include <fmt/format.h>

#include "data/config/DataService.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/network/TelemetryEventWriter.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "data/settings/IGameSettings.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/EnumName.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

namespace {

/// An empty text is an absent one, and is left out.
JsonMap Present(const JsonMap& members) {
    JsonMap present;
    for (const auto& [key, value] : members) {
        const std::string* text = value.As<std::string>();
        // Only text is tested for emptiness. Numbers and flags stay even when 0 or false, and
        // other values go only if null: a Name of "" with an Order of 0 leaves just the Order.
        // Nested maps are not looked into, which is why the helpers that may hold empty text call
        // Present themselves.
        if (text ? !text->empty() : !value.IsNull())
            present.Set(key, value);
    }
    return present;
}

// Built anew for each event, so the time and the statistics belong to that event. An empty player
// ID is left out, not sent as empty text.
JsonMap Base() {
    return Present({
        {"Time", DateTimeParser::To(TimerController::Now())},
        {"Version", Application::Version()},
        {"PlayerID", PlayerData::Info().ID},
        {"Platform", Device::Platform()},
        {"Statistics", CacheSystem::Read<StatisticsCacheData>()->GetJson(false)},
    });
}

// The base block comes with its own filtering done, so it is added after the members have been
// through Present. An event without members still carries it.
void Write(std::string name, const JsonMap& members = {}) {
    JsonMap payload = Present(members);
    payload.Set("Base", Base());
    TelemetryEventWriter::Write(std::move(name), std::move(payload));
}

// An item with an empty ID is reduced to its order.
JsonMap Describe(const Product& item) {
    return Present({{"ID", item.ID}, {"Order", item.Order}});
}

// The type goes out as the enumerator's number, so renumbering the enum would change the meaning
// of the events. The text form for whole lists uses the name instead.
JsonMap Describe(const Reward& reward) {
    return {{"Type", static_cast<int>(reward.Type())}, {"Amount", reward.Amount}};
}

// Has the shape of a described reward; the key in the payload, Consumer or Reward, tells which it
// is.
JsonMap Describe(const Consumer& price) {
    return {{"Type", static_cast<int>(price.Type())}, {"Amount", price.Amount()}};
}

JsonMap Describe(const CustomerPlayerData& customer) {
    return Present({{"Level", customer.Level}, {"Order", customer.Order}, {"Index", customer.Index}, {"Name", customer.Name}});
}

/// Meant for people to read: it is not JSON.
std::string Describe(const AnalyticsTracker::Rewards& rewards) {
    std::vector<std::string> descriptions;
    for (const auto& reward : rewards) {
        // Doubled braces print as single ones. Two rewards give "[{ Type = ..., Amount = 5, Name =
        // ... },{ ... }]", and no rewards give "[]", which is not empty text and so stays in the
        // payload. The pointers are followed untested and must not be null.
        descriptions.push_back(fmt::format("{{ Type = {}, Amount = {}, Name = {} }}", EnumName(reward->Type()),
                                           reward->Amount, reward->Name()));
    }
    return fmt::format("[{}]", fmt::join(descriptions, ","));
}

// The board travels as text inside the payload and not as a nested object, so a reader has to
// parse it a second time.
std::string BoardText() {
    return PlayerData::Board().JSON();
}

// Text within the payload, like the board, but made by the serialiser of the cache.
std::string CustomersText() {
    return CacheSystem::Serializer().Serialize(PlayerData::Customers().Items());
}

} // namespace

void PlayFabAnalytics::OnGameStarted() {
    // Players without a variant send nothing, so the absence of this event means no variant.
    if (const std::string variant = DataService::Current().GameSettings().Variant(); !variant.empty())
        Write("custom_ab_info", {{"Variant", variant}});
}

// Board and customers go along, so the event shows the state in which the level was completed.
void PlayFabAnalytics::OnLevelCompleted(int level) {
    Write("custom_level_completed", {{"Level", level}, {"Board", BoardText()}, {"Customers", CustomersText()}});
}

// The type becomes part of the event's name: "daily" gives custom_daily_completed. A type of
// "level" or "map" would land on the name of another event here, with other members.
void PlayFabAnalytics::OnQuestCompleted(const std::string& type, const std::string& map, int index) {
    Write("custom_" + type + "_completed", {{"QuestIndex", index}, {"Quest", map}});
}

// The index is not passed in but read from the player's data, so it depends on whether the caller
// reports before or after moving on to the next map.
void PlayFabAnalytics::OnMapCompleted() {
    Write("custom_map_completed", {{"Map", PlayerData::Map().MapIndex()}});
}

void PlayFabAnalytics::OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial) {
    Write("custom_tutorial_completed", {{"Tutorial", EnumName(tutorial)}});
}

// The customer in question is sent as an object, the full set as text under the plural key.
void PlayFabAnalytics::OnCustomerCompleted(const CustomerPlayerData& customer, const AnalyticsTracker::Rewards& rewards) {
    Write("custom_customer_completed", {{"Customer", Describe(customer)}, {"Board", BoardText()}, {"Customers", CustomersText()}, {"Rewards", Describe(rewards)}});
}

// The lighter counterpart of OnCustomerCompleted, without board and customers.
void PlayFabAnalytics::OnCustomerReady(const CustomerPlayerData& customer, const AnalyticsTracker::Rewards& rewards) {
    Write("custom_customer_ready", {{"Customer", Describe(customer)}, {"Rewards", Describe(rewards)}});
}

// A single reward is sent as an object, with its type as a number, and not in the text form used
// for lists.
void PlayFabAnalytics::OnItemSold(const Product& item, const Reward& reward) {
    Write("custom_item_sold", {{"Item", Describe(item)}, {"Reward", Describe(reward)}});
}

void PlayFabAnalytics::OnItemRefunded(const Product& item, const Reward& reward) {
    Write("custom_item_refunded", {{"Item", Describe(item)}, {"Reward", Describe(reward)}});
}

void PlayFabAnalytics::OnItemRemoved(const Product& item) {
    Write("custom_item_removed", {{"Item", Describe(item)}});
}

void PlayFabAnalytics::OnItemUndoRemoved(const Product& item) {
    Write("custom_item_undo_removed", {{"Item", Describe(item)}});
}

// Here the item's ID and order lie at the top level and not under Item. Both flags are sent even
// when false.
void PlayFabAnalytics::OnTapProductGeneratorException(const Product& item, bool isInitialized, bool isDestroyed) {
    Write("custom_tap_exceptions", {{"ItemID", item.ID}, {"ItemOrder", item.Order}, {"IsInitialized", isInitialized}, {"IsDestroyed", isDestroyed}});
}

void PlayFabAnalytics::OnDuplicateElapsed(const Product& item, const Consumer& price) {
    Write("custom_duplicate_elapsed", {{"Item", Describe(item)}, {"Consumer", Describe(price)}});
}

void PlayFabAnalytics::OnCooldownShowed(const Product& item, const Consumer& price) {
    Write("custom_cooldown_showed", {{"Item", Describe(item)}, {"Consumer", Describe(price)}});
}

// The obstacle is what was skipped, and goes out as the name.
void PlayFabAnalytics::OnSkipped(const std::string& obstacle, const Product& item, const Consumer& price) {
    Write("custom_skipped", {{"Name", obstacle}, {"Item", Describe(item)}, {"Consumer", Describe(price)}});
}

// An empty match ID is left out, so a video that concerned no item sends the name alone.
void PlayFabAnalytics::OnRewardedWatched(const std::string& name, const std::string& matchID) {
    Write("custom_rewarded_watched", {{"Name", name}, {"ID", matchID}});
}

void PlayFabAnalytics::OnOutOfEnergy() {
    Write("custom_out_of_energy");
}

// The currency is appended as it is given, case included: "Diamonds" gives custom_out_of_Diamonds.
// The item stays in the payload even when its ID is empty, since its order is still there.
void PlayFabAnalytics::OnOutOf(const std::string& currency, const std::string& place, const Product& item) {
    Write("custom_out_of_" + currency, {{"Item", Describe(item)}, {"Place", place}});
}

void PlayFabAnalytics::OnCurrencyItemCollected(const Reward& reward) {
    Write("custom_currency_collected", {{"Reward", Describe(reward)}});
}

// Shares its event name with the overload below. A Consumer member marks this form; Reward and
// Type mark the other.
void PlayFabAnalytics::OnEnergyRefilled(const Consumer& price) {
    Write("custom_energy_refilled", {{"Consumer", Describe(price)}});
}

// The type at the top level is the name of what was paid with, while the one inside Reward is the
// number of the reward's own type.
void PlayFabAnalytics::OnEnergyRefilled(const Reward& reward, ConsumerType paidWith) {
    Write("custom_energy_refilled", {{"Reward", Describe(reward)}, {"Type", EnumName(paidWith)}});
}

// The count is sent under the key Index.
void PlayFabAnalytics::OnInventorySlotUnlocked(int count, const Consumer& price) {
    Write("custom_inventory_unlocked", {{"Board", BoardText()}, {"Customers", CustomersText()}, {"Index", count}, {"Consumer", Describe(price)}});
}

void PlayFabAnalytics::OnRewardClaimed(const std::string& name, const AnalyticsTracker::Rewards& rewards) {
    Write("custom_reward_claimed", {{"Name", name}, {"Rewards", Describe(rewards)}});
}

void PlayFabAnalytics::OnPopupOpened(const std::string& name) {
    Write("custom_popup_opened", {{"Name", name}});
}

void PlayFabAnalytics::OnScreenChanged(const std::string& name) {
    // Only these two screens carry the board and the customers, so for the others neither is
    // serialised. The match is exact, and a renamed screen would silently lose both.
    if (name == "Board" || name == "Home")
        Write("custom_screen_changed", {{"Name", name}, {"Board", BoardText()}, {"Customers", CustomersText()}});
    else
        Write("custom_screen_changed", {{"Name", name}});
}

void PlayFabAnalytics::OnPushNotificationChanged(bool authorization) {
    Write("custom_push_Notification", {{"Authorization", authorization}});
}

void PlayFabAnalytics::OnReviewShowed() {
    Write("custom_review_showed");
}

// Calls the writer directly, as Write would put the base block after the members. Present is not
// applied to the rate, which as a number would pass it anyway.
void PlayFabAnalytics::OnReviewVoted(int rate) {
    // The one event whose base block comes first.
    TelemetryEventWriter::Write("custom_review_voted", JsonMap{{"Base", Base()}, {"Rate", rate}});
}

void PlayFabAnalytics::OnMapDialogueShowed(const std::string& map) {
    Write("custom_dialogue_showed", {{"ID", map}});
}

void PlayFabAnalytics::OnMapDialogueClosed(const std::string& map, bool skip) {
    Write("custom_dialogue_closed", {{"ID", map}, {"Skip", skip}});
}

// Has the same event name as a map's dialogue. The quest and dialogue indices, present even when
// 0, are what set it apart.
void PlayFabAnalytics::OnQuestDialogueShowed(const std::string& map, int questIndex, int index) {
    Write("custom_dialogue_showed", {{"ID", map}, {"QuestIndex", questIndex}, {"DialogueIndex", index}});
}

// Tells a quest's dialogue from a map's by the two indices, as when it is shown.
void PlayFabAnalytics::OnQuestDialogueClosed(const std::string& map, int questIndex, int index, bool skip) {
    Write("custom_dialogue_closed", {{"ID", map}, {"QuestIndex", questIndex}, {"DialogueIndex", index}, {"Skip", skip}});
}

void PlayFabAnalytics::OnEventCompleted(const std::string& eventName) {
    Write("custom_event_completed", {{"EventName", eventName}});
}

void PlayFabAnalytics::OnEventFinished(const std::string& eventName, int rewardNo) {
    Write("custom_event_finished", {{"EventName", eventName}, {"RewardNo", rewardNo}});
}

void PlayFabAnalytics::OnEventRewardClaimed(int rewardNo, const std::string& eventName) {
    Write("custom_event_claimed", {{"RewardNo", rewardNo}, {"EventName", eventName}});
}

// This and the two shop claims below have the same members, so only the event name tells them
// apart.
void PlayFabAnalytics::OnDailySpecialsItemClaimed(const Reward& reward, const Consumer& price) {
    Write("custom_daily_claimed", {{"Reward", Describe(reward)}, {"Consumer", Describe(price)}});
}

void PlayFabAnalytics::OnFlashSaleItemPurchased(const Reward& reward, const Consumer& price) {
    Write("custom_flash_claimed", {{"Reward", Describe(reward)}, {"Consumer", Describe(price)}});
}

void PlayFabAnalytics::OnBoosterItemPurchased(const Reward& reward, const Consumer& price) {
    Write("custom_booster_claimed", {{"Reward", Describe(reward)}, {"Consumer", Describe(price)}});
}

// Both kinds of refresh share one event name and are split by the Rewarded flag; only this one has
// a price to send.
void PlayFabAnalytics::OnFlashSaleRefreshed(const Consumer& price) {
    Write("custom_flash_refreshed", {{"Rewarded", false}, {"Consumer", Describe(price)}});
}

void PlayFabAnalytics::OnFlashSaleRewardedRefreshed() {
    Write("custom_flash_refreshed", {{"Rewarded", true}});
}

} // namespace Korvel::Merge
