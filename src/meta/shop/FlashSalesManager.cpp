/*
 * Keeps the player's saved list of flash sales and the cards made from it. RefreshData draws new
 * sales into the list, and CreateItems builds the cards and announces the change. Refresh does
 * both and saves; the paid button and the video button both lead to it. FindSale and Sell work on
 * the list itself, so a sale does not depend on having a card. An index into the list is good only
 * until the next redraw.
 */
#include "meta/shop/FlashSalesManager.h"

#include "data/adverts/RewardData.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/items/MatchIDFactory.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/FreeConsumers.h"
#include "data/rewards/Reward.h"
#include "data/rules/CommonShopRules.h"
#include "data/rules/RewardedVideosRule.h"
#include "data/shop/PlayerStore.h"
#include "framework/cache/CacheSystem.h"
#include "framework/core/Debugger.h"
#include "framework/serialization/ISerializer.h"
#include "meta/shop/FlashSalesDraw.h"
#include "meta/shop/ShopItemInfo.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr int DefaultRefreshDiamonds = 20;
/// The orders of so many levels below and above the player's are candidates.
constexpr int NearbyLevels = 2;

JsonData GetRules() {
    return RuleSections::Child(CommonShopRules::GetData("Shop"), "FlashSales").value_or(JsonData());
}

std::vector<JsonData> GetOdds(std::string_view key) {
    return GetRules().GetDataList(key).value_or(std::vector<JsonData>());
}

// A price that is missing from the rules, or that deserializes to null, becomes 20 diamonds.
std::shared_ptr<Consumer> GetFlashSalesConsumer() {
    const auto rule = GetRules().GetData("RefreshConsumer");
    const auto price = rule ? CacheSystem::Serializer().Deserialize<Consumer>(rule->JSON()) : nullptr;
    return price ? price : std::make_shared<DiamondConsumer>(DefaultRefreshDiamonds);
}

RewardedVideosFlashSalesRuleData& VideoAllowance() {
    return *CacheSystem::Read<RewardedVideosFlashSalesRuleData>();
}

// Filters the video draw: the product's price in diamonds must pass the cost check of the flash
// sales' video rule.
bool IsWorthAVideo(const Product& product) {
    const int cost = Consumer::GetAmount(ConsumerType::Diamonds, product);
    Debugger::Log(fmt::format("{}: {}", MatchIDFactory::ToID(product), cost));
    return RewardedVideosRule::CheckCost(RewardedVideosRule::GetFlashSalesData(), cost);
}

std::optional<Product> ProductOf(const FlashSalesData& entry) {
    return entry.Reward ? ShopItemInfo::GetProduct(*entry.Reward) : std::nullopt;
}

} // namespace

void FlashSalesManager::OnCreated() {
    _refreshButton->Executed.Subscribe(this, &FlashSalesManager::RefreshButton_Executed);
    _refreshRewardedButton->Executed.Subscribe(this, &FlashSalesManager::RefreshRewardedButton_Executed);
}

void FlashSalesManager::Initialize(ShopManager&) {
    _refreshButton->Initialize(GetFlashSalesConsumer(), "FlashSalesManager");
    const auto video = std::make_shared<RewardedVideosConsumer>();
    video->RewardData = std::make_shared<FlashSalesAdvertRewardData>("FlashSaleRefreshed");
    _refreshRewardedButton->Initialize(video, "FlashSalesManager");
}

void FlashSalesManager::RefreshData(bool force) {
    // The coins open before this section, and the info popup would sell its goods before their level.
    if (!CommonShopRules::IsAvailable("Shop")) {
        PlayerData::Store().FlashSales.clear();
        return;
    }
    // One object serves both draws below, so a level taken for diamonds is gone from this first
    // pool when the videos are drawn.
    FlashSalesDraw draw(PlayerData::GetPlayerTaskOrders(-1, -NearbyLevels, NearbyLevels),
                        PlayerData::GetPlayerCollectionItems);
    auto& entries = PlayerData::Store().FlashSales;
    // The new diamond sales take over the list, and the whole previous list, of both kinds, lands
    // in `videos`.
    auto videos = std::exchange(entries, draw.Draw(GetOdds("Odds"), ConsumerType::Diamonds));
    if (force)
        videos = draw.Draw(GetOdds("RWOdds"), ConsumerType::RewardedVideos, IsWorthAVideo);
    // Without `force` this picks the video sales out of the previous list, so they outlive the
    // refresh with their stock. If that list held 4 diamond and 2 video sales, the same 2 follow
    // the new diamond ones. With `force` the videos are freshly drawn instead.
    std::ranges::copy_if(videos, std::back_inserter(entries),
                         [](const auto& entry) { return entry->ConsumerType == ConsumerType::RewardedVideos; });
}

void FlashSalesManager::CreateItems() {
    RemoveItems();
    const auto& entries = PlayerData::Store().FlashSales;
    SetActive(CommonShopRules::IsAvailable("Shop") && !entries.empty());

    // While videos are off, their sales stay in the list and only their cards are left out.
    const bool hasVideos = RewardedVideosRule::IsEnabled(RewardedVideosRule::GetFlashSalesData());
    for (int index = 0; index < std::ssize(entries); ++index) {
        const FlashSalesData& entry = *entries[index];
        const auto product = ProductOf(entry);
        // A price needs a product, so an entry without one gets no card. Skipped entries still
        // count in the index, which Sell uses on the full list.
        if (product && (hasVideos || entry.ConsumerType != ConsumerType::RewardedVideos))
            AddItem(index, entry, entry.Reward, Consumer::GetConsumer(entry.ConsumerType, *product));
    }
    OnChanged();
}

// Gives the first entry of that product whatever its stock, which the result reports. An entry
// without a product never matches.
std::optional<FlashSale> FlashSalesManager::FindSale(const Product& product) {
    const auto& entries = PlayerData::Store().FlashSales;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const FlashSalesData& entry = *entries[index];
        if (ProductOf(entry) == product)
            return FlashSale{index, entry.Reward, entry.ConsumerType, entry.Left};
    }
    return std::nullopt;
}

void FlashSalesManager::Sell(int index) {
    FlashSalesData& entry = *PlayerData::Store().FlashSales.at(index);
    ShowPopup({entry.Reward}, Localization::GetPopupShopPurchaseCompleted());
    // Cards can be fewer than entries, so the card is found by its shared reward pointer and not
    // by the index. If there is none, the stock is still taken, with a null card.
    const auto card = std::ranges::find(Items(), entry.Reward, [](const auto& item) { return item->Reward(); });
    TakeOne(entry, card == Items().end() ? nullptr : *card);
    OnChanged();
}

void FlashSalesManager::OnClaimed(int index, BaseShopItem& card) {
    Sell(index);
    AnalyticsTracker::Current().OnFlashSaleItemPurchased(*card.Reward(), *card.Consumer(), "Shop");
}

// The cards are built from the list, so it must be redrawn first. Passing false keeps the video
// sales that the player already has.
void FlashSalesManager::Refresh() {
    RefreshData(false);
    CreateItems();
    PlayerData::Store().Save();
}

void FlashSalesManager::ShowRefreshRewardedButton() {
    const bool isUnlocked = PlayerData::Statistics().Level.Value() >= RewardedVideosRule::GetStartLevel();
    // Switches the button's parent, so whatever else is under that node goes with it.
    _refreshRewardedButton->GetNode().Parent()->SetActive(isUnlocked && VideoAllowance().GetLimit() > 0);
}

// Called after the list and the cards have been updated, so that handlers read the new state.
void FlashSalesManager::OnChanged() {
    Changed.Raise(*this);
    SalesChanged.Raise();
}

void FlashSalesManager::RefreshButton_Executed(BaseConsumerButton& button, bool isPaid) {
    // Without payment the current sales stay as they are.
    if (!isPaid)
        return;
    Refresh();
    AnalyticsTracker::Current().OnFlashSaleRefreshed(*button.Consumer());
}

void FlashSalesManager::RefreshRewardedButton_Executed(BaseConsumerButton&, bool isWatched) {
    if (!isWatched)
        return;
    // The allowance moves on before ShowRefreshRewardedButton reads it to decide whether the
    // button stays.
    VideoAllowance().Next();
    Refresh();
    ShowRefreshRewardedButton();
    AnalyticsTracker::Current().OnFlashSaleRewardedRefreshed();
}

} // namespace Korvel::Merge
