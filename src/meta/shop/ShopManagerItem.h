#pragma once

#include "engine/scene/Templates.h"
#include "meta/shop/BaseShopItem.h"
#include "meta/shop/ShopSection.h"

namespace Korvel::Merge {

class ShopCompletedPopup;
struct StockData;

/// A section that sells single entries, each on a card.
class ShopManagerItem : public ShopSection {
public:
    struct Wiring {
        ShopSection::Frame Frame;
        Template<BaseShopItem> Prefab;
    };

    /// The last icon of a claim has landed.
    Event<ShopManagerItem&> RewardCompleted;

    void Initialize(ShopManager&) override {}
    const std::vector<Ref<BaseShopItem>>& Items() const { return _items; }

protected:
    explicit ShopManagerItem(Wiring wiring) : ShopSection(wiring.Frame), _prefab(std::move(wiring.Prefab)) {}

    /// Appends the card of the entry at `index` in the section's list. An item on sale counts as discovered.
    void AddItem(int index, const StockData& entry, const std::shared_ptr<Reward>& reward,
                 const std::shared_ptr<Consumer>& price);
    void RemoveItems();
    /// A card was paid for, and has given its reward.
    virtual void OnClaimed(int index, BaseShopItem& card) = 0;

    /// Lowers the entry's stock, on its card too if it has one, and saves.
    static void TakeOne(StockData& entry, Ref<BaseShopItem> card);
    void ShowPopup(const std::vector<std::shared_ptr<Reward>>& rewards, std::string title);

private:
    Ref<BaseShopItem> GetItem() const { return _prefab(Content()); }
    void Popup_Continue(ShopCompletedPopup& popup);
    void OnRewardsCompleted() { RewardCompleted.Raise(*this); }

    Template<BaseShopItem> _prefab;
    std::vector<Ref<BaseShopItem>> _items;
};

} // namespace Korvel::Merge
