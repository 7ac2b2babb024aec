/*
 * Fans reports on screens, dialogues, timed events, rewards and the shop out to the sinks that
 * take them. Some routes ask Admit or AdmitPayment first and send nothing when refused, while
 * others merely log and go on. In the shop a price is booked through Sink and the goods through
 * Source, with videos counted by VideoWatched. ShopClaim does this accounting for flash sales and
 * daily specials, and its answer decides whether the caller goes on to its own sinks.
 */
#include "services/analytics/AnalyticsHub.h"

#include <fmt/format.h>

#include "data/items/MatchIDFactory.h"
#include "data/maps/MapData.h"
#include "data/prices/Consumer.h"
#include "data/rewards/ItemReward.h"
#include "services/analytics/Sinks.h"

namespace Korvel::Merge {

// Where the reports on screens, dialogues, timed events and the shop go.

namespace {

// The detail given to Admit for a purchase. The amount is in hundredths, so a price of 4.99 reads
// as "amount: 499".
std::string Describe(const PurchasedProduct& product) {
    return fmt::format("currency: {}, amount: {}, title: {}", product.CurrencyCode, product.PriceInHundredths, product.Title);
}

// Null for a reward that is not an item, so callers use it both as the test and as the way to the
// item's own data.
const ItemReward* AsItem(const Reward& reward) {
    return dynamic_cast<const ItemReward*>(&reward);
}

/// What the shop handed over. An item counts as one, however many copies of it there are.
ResourceEntry Goods(const Reward& reward, const std::string& itemType, const std::string& itemID) {
    // The first field says only "Item", so the match ID is what tells one item from another.
    if (const ItemReward* item = AsItem(reward))
        return {"Item", 1, itemType, itemID, MatchIDFactory::ToID(*item)};
    return ResourceEntry::Of(reward, itemType, itemID);
}

} // namespace

void AnalyticsHub::OnScreenChanged(const std::string& name) {
    if (!Admit("Screen", name))
        return;
    _bb->OnScreenChanged(name);
    _crashlytics->OnScreenChanged(name);
    _pf->OnScreenChanged(name);
}

void AnalyticsHub::OnStoreOpenned() {
    if (!Admit("StoreOpenned"))
        return;
    _bb->OnStoreOpenned();
    _crashlytics->OnStoreOpenned();
}

void AnalyticsHub::OnReviewShowed() {
    // Log has no say in what follows: its result is not used, and the sinks are called in any
    // case.
    Log("ReviewShowed");
    _pf->OnReviewShowed();
}

void AnalyticsHub::OnReviewVoted(int rate) {
    Log("OnReviewVoted", fmt::to_string(rate));
    _pf->OnReviewVoted(rate);
    _bb->OnReviewVoted(rate);
}

void AnalyticsHub::OnPushNotificationChanged(bool authorization) {
    Log("PushNotificationChanged", authorization ? "True" : "False");
    _pf->OnPushNotificationChanged(authorization);
    _bb->OnPushNotificationChanged(authorization);
}

void AnalyticsHub::OnSentMail() {
    _ga->OnSentMail();
}

void AnalyticsHub::OnReset() {
    _bb->OnReset();
}

void AnalyticsHub::OnMapDialogueShowed(const MapData& map) {
    Log("OnDialogueShowed");
    _pf->OnMapDialogueShowed(map.ID);
    _bb->OnMapDialogueShowed(map.ID);
}

void AnalyticsHub::OnMapDialogueClosed(const MapData& map, bool skip) {
    Log("OnDialogueClosed");
    _pf->OnMapDialogueClosed(map.ID, skip);
    _bb->OnMapDialogueClosed(map.ID, skip);
}

// Two plain integers follow each other here: first the quest, then the dialogue within it.
// Swapping them would compile, so keep the order when passing them on.
void AnalyticsHub::OnQuestDialogueShowed(const std::string& map, int questIndex, int index) {
    Log("OnQuestDialogueShowed");
    _pf->OnQuestDialogueShowed(map, questIndex, index);
    _bb->OnQuestDialogueShowed(map, questIndex, index);
}

void AnalyticsHub::OnQuestDialogueClosed(const std::string& map, int questIndex, int index, bool skip) {
    Log("OnQuestDialogueClosed");
    _pf->OnQuestDialogueClosed(map, questIndex, index, skip);
    _bb->OnQuestDialogueClosed(map, questIndex, index, skip);
}

void AnalyticsHub::OnEventCompleted(const std::string& eventName) {
    _pf->OnEventCompleted(eventName);
    _bb->OnEventCompleted(eventName);
}

void AnalyticsHub::OnEventFinished(const std::string& eventName, int rewardNo) {
    _pf->OnEventFinished(eventName, rewardNo);
    _bb->OnEventFinished(eventName, rewardNo);
}

// Tells the sinks of the claim alone. What the rewards brought in goes through
// OnEventRewardSource.
void AnalyticsHub::OnEventRewardClaimed(int rewardNo, const std::string& eventName) {
    _pf->OnEventRewardClaimed(rewardNo, eventName);
    _bb->OnEventRewardClaimed(rewardNo, eventName);
}

void AnalyticsHub::OnEventRewardSource(const Rewards& rewards) {
    CustomerSources(rewards, "EventRewardClaimed");
}

void AnalyticsHub::OnMessageClaimed(const Rewards& rewards) {
    // Refusal keeps the whole claim out of the currency flows, since no sink is told of it
    // separately.
    if (Admit("OnMessageClaimed"))
        Sources(rewards, "SideGame", "MessageClaimed");
}

void AnalyticsHub::OnRewardClaimed(const std::string& name, const Rewards& rewards) {
    Log("RewardClaimed");
    _pf->OnRewardClaimed(name, rewards);
}

// Admission covers the five sinks and the booking of the rewards alike, so a refused purchase
// leaves neither a payment nor goods in the reports. The product ID serves as the item ID of the
// rewards, which ties them to what was bought.
void AnalyticsHub::OnPurchaseCompleted(const PurchasedProduct& product, const std::string& cardType, const Rewards& rewards) {
    if (!Admit("PurchaseCompleted", Describe(product)))
        return;
    _adjust->OnPurchaseCompleted(product);
    _firebase->OnPurchaseCompleted(product);
    _fb->OnPurchaseCompleted(product);
    _ga->OnPurchaseCompleted(product, cardType);
    _bb->OnPurchaseCompleted(product);
    Sources(rewards, "IAP", product.ID);
}

// Books no rewards and does not call OnPurchaseCompleted, so it adds to that report and cannot
// stand in for it.
void AnalyticsHub::OnFirstPurchaseCompleted(const PurchasedProduct& product) {
    if (Admit("FirstPurchaseCompleted", Describe(product)))
        _bb->OnFirstPurchaseCompleted(product);
}

// The refresh paid with a video: there is no price to book, so no Sink entry is made, unlike in
// OnFlashSaleRefreshed.
void AnalyticsHub::OnFlashSaleRewardedRefreshed() {
    Log("OnFlashSaleRewardedRefreshed");
    _pf->OnFlashSaleRewardedRefreshed();
    _bb->OnFlashSaleRewardedRefreshed();
    _crashlytics->OnFlashSaleRewardedRefreshed();
}

void AnalyticsHub::OnFlashSaleRefreshed(const Consumer& price) {
    // One entry serves both the test and the booking, so what is admitted is what is booked as
    // spent.
    const auto entry = ResourceEntry::Of(price, "Shop", "FlashSaleRefreshed");
    if (!AdmitPayment(price, entry))
        return;
    Sink(entry);
    // No video was watched, but this is the name under which the services count refreshes.
    VideoWatched("FlashSaleRefreshed");
    _pf->OnFlashSaleRefreshed(price);
}

void AnalyticsHub::OnBoosterItemPurchased(const Reward& reward, const Consumer& price, const std::string& itemType) {
    // The entry that is tested carries "Shop", while those booked below carry the caller's item
    // type.
    if (!AdmitPayment(price, ResourceEntry::Of(price, "Shop", "BoosterPurchased")))
        return;
    Sink(ResourceEntry::Of(price, itemType, "BoosterPurchased"));
    Source(Goods(reward, itemType, "BoosterPurchased"));
    // A reward that is not an item skips this sink but still reaches the telemetry below.
    if (const ItemReward* item = AsItem(reward))
        _bb->OnBoosterItemPurchased(*item, price);
    _pf->OnBoosterItemPurchased(reward, price);
}

void AnalyticsHub::OnFlashSaleItemPurchased(const Reward& reward, const Consumer& price, const std::string& itemType) {
    // The claim is booked before the sinks hear of it, and a refused one ends here.
    if (!ShopClaim(reward, price, itemType, "FlashSaleCompleted", "FlashSaleClaimed"))
        return;
    if (const ItemReward* item = AsItem(reward))
        _bb->OnFlashSaleItemPurchased(*item, price);
    _pf->OnFlashSaleItemPurchased(reward, price);
}

void AnalyticsHub::OnDailySpecialsItemClaimed(const Reward& reward, const Consumer& price) {
    if (ShopClaim(reward, price, "Shop", "DailyCompleted", "DailySpecialsClaimed"))
        _pf->OnDailySpecialsItemClaimed(reward, price);
}

// Books both sides of a shop claim and returns false, with nothing booked, if Admit refuses. Take
// a daily special: for 20 diamonds, Sink gets the 20 under "Shop" and "DailyCompleted", and Source
// gets the goods under the same two. For a video there is no Sink entry; the video is counted as
// "DailySpecialsClaimed", and the goods go to Source as "RewardedVideos". A free one only marks
// the goods "Free".
bool AnalyticsHub::ShopClaim(const Reward& reward, const Consumer& price, const std::string& itemType, const std::string& itemID, const std::string& videoName) {
    if (!Admit("Sink", ResourceEntry::Of(price, "Shop", itemID)))
        return false;

    // A copy that can be changed: the branches below may replace its item type, so Source has to
    // come after them.
    ResourceEntry goods = Goods(reward, itemType, itemID);
    if (price.Type() == ConsumerType::RewardedVideos) {
        VideoWatched(videoName, goods.Name);
        goods.ItemType = "RewardedVideos";
    } else if (price.Type() == ConsumerType::Free) {
        goods.ItemType = "Free";
    } else {
        Sink(ResourceEntry::Of(price, itemType, itemID));
    }
    Source(goods);
    return true;
}

} // namespace Korvel::Merge
