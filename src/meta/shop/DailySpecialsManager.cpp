/*
 * Rebuilds the daily offers from the shop rules and turns the saved entries into cards.
 * RefreshData replaces the entries, CreateItems makes cards for those that can be shown, and a
 * claim takes one from the stock of its entry. The index in the saved list ties a card to its
 * entry.
 */
#include "meta/shop/DailySpecialsManager.h"

#include "data/adverts/RewardData.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/prices/FreeConsumers.h"
#include "data/rewards/Reward.h"
#include "data/rules/CommonShopRules.h"
#include "data/rules/RewardedVideosRule.h"
#include "data/shop/PlayerStore.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

std::vector<JsonData> GetDailySpecials() {
    const JsonData shop = CommonShopRules::GetData("Shop").value_or(JsonData());
    return shop.GetDataList("DailySpecials").value_or(std::vector<JsonData>());
}

// Holds for a video price below the videos' start level; a player exactly at that level is let
// through.
bool IsLockedVideo(const Consumer& price) {
    return price.Type() == ConsumerType::RewardedVideos &&
           PlayerData::Statistics().Level.Value() < RewardedVideosRule::GetStartLevel();
}

} // namespace

void DailySpecialsManager::RefreshData(bool) {
    auto& entries = PlayerData::Store().DailySpecials;
    entries.clear();
    // The coins open before this section, and nothing of it is for sale until its own level.
    if (!CommonShopRules::IsAvailable("Shop"))
        return;
    for (const JsonData& rule : GetDailySpecials()) {
        const auto entry = CacheSystem::Serializer().Deserialize<DailySpecialsData>(rule.JSON());
        // This is checked at the refresh, so a video offer left out for the player's level can
        // enter the list only at a later refresh.
        if (!entry->Reward || !entry->Consumer || IsLockedVideo(*entry->Consumer))
            continue;
        // A rule without a count sells one.
        entry->Left = entry->Left.value_or(1);
        entries.push_back(entry);
    }
}

void DailySpecialsManager::CreateItems() {
    RemoveItems();
    const auto& entries = PlayerData::Store().DailySpecials;
    SetActive(CommonShopRules::IsAvailable("Shop") && !entries.empty());
    for (int index = 0; index < std::ssize(entries); ++index) {
        DailySpecialsData& entry = *entries[index];
        // The calls below dereference the price, so an entry without one gets a free one first.
        if (!entry.Consumer)
            entry.Consumer = std::make_shared<FreeConsumer>();
        // Skipping does not shift the indices: if entry 0 is left out, the first card still
        // carries index 1, and OnClaimed reaches the right entry.
        if (IsLockedVideo(*entry.Consumer))
            continue;
        // Attached before the card is made, so that its video price already knows the reward.
        if (const auto video = std::dynamic_pointer_cast<RewardedVideosConsumer>(entry.Consumer))
            video->RewardData = std::make_shared<DailySpecialsAdvertRewardData>("Daily", entry.Reward);
        AddItem(index, entry, entry.Reward, entry.Consumer);
    }
}

void DailySpecialsManager::OnClaimed(int index, BaseShopItem& card) {
    TakeOne(*PlayerData::Store().DailySpecials.at(index), card);
    ShowPopup({card.Reward()}, Localization::GetPopupShopItemClaimed());
    AnalyticsTracker::Current().OnDailySpecialsItemClaimed(*card.Reward(), *card.Consumer());
}

} // namespace Korvel::Merge
