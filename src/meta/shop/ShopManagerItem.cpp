/*
 * Builds a section's cards and takes a claim from payment to the last landed icon. AddItem ties
 * each card to its entry, and a paid card reaches the derived section through OnClaimed. That
 * section can then use TakeOne for the stock and ShowPopup for the rewards, whose Continue sends
 * the icons flying.
 */
#include "meta/shop/ShopManagerItem.h"

#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/Reward.h"
#include "data/shop/PlayerStore.h"
#include "meta/RewardVolley.h"
#include "meta/shop/ShopCompletedPopup.h"
#include "meta/shop/ShopItemInfo.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void ShopManagerItem::AddItem(int index, const StockData& entry, const std::shared_ptr<Reward>& reward,
                              const std::shared_ptr<Consumer>& price) {
    const Ref<BaseShopItem> card = _items.emplace_back(GetItem());
    card->Initialize(entry.Left, reward, price);
    // The index is captured by value and refers to the section's list, so it need not match the
    // card's place in _items.
    card->Executed.Subscribe(this, [this, index](BaseShopItem& sender, bool isPaid) {
        if (isPaid)
            OnClaimed(index, sender);
    });

    const auto product = reward ? ShopItemInfo::GetProduct(*reward) : std::nullopt;
    if (product && !PlayerData::Collection().HasItem(product->ID, product->Order))
        PlayerData::Collection().Add({product->ID, product->Order});
}

void ShopManagerItem::RemoveItems() {
    for (const auto& card : std::exchange(_items, {}))
        RemoveCard(card);
}

void ShopManagerItem::TakeOne(StockData& entry, Ref<BaseShopItem> card) {
    // An entry without a stock count is left as it is, and its card is refreshed with 0.
    if (entry.Left)
        --*entry.Left;
    if (card)
        card->Refresh(entry.Left.value_or(0));
    PlayerData::Store().Save();
}

void ShopManagerItem::ShowPopup(const std::vector<std::shared_ptr<Reward>>& rewards, std::string title) {
    const auto popup = PopupService::GetPopup<ShopCompletedPopup>();
    // Dropping an earlier subscription first keeps a repeated ShowPopup from flying the rewards
    // twice on one Continue.
    popup->Continue.Unsubscribe(this);
    popup->Continue.Subscribe(this, &ShopManagerItem::Popup_Continue);
    popup->Present(std::move(title), rewards);
}

void ShopManagerItem::Popup_Continue(ShopCompletedPopup& popup) {
    popup.Continue.Unsubscribe(this);

    RewardVolley volley;
    // Each icon starts from where its view stands in the popup.
    for (const auto& view : popup.Rewards())
        volley.Add(view->Reward(), view->GetNode().Position());
    // The section may be gone before the icons land, so the callback is bound to its lifetime.
    volley.Fly(WhileAlive(this, &ShopManagerItem::OnRewardsCompleted));
}

} // namespace Korvel::Merge
