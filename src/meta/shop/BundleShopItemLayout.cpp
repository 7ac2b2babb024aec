/*
 * Fills one row of a bundle with reward cells and refuses a reward that no longer fits, which
 * tells the caller to start another row.
 */
#include "meta/shop/BundleShopItemLayout.h"

#include "data/rewards/Reward.h"
#include "meta/shop/ShopItemInfo.h"

namespace Korvel::Merge {

void BundleShopSingleItem::OnCreated() {
    _wiring.InfoButton->Click.Subscribe(this, &BundleShopSingleItem::InfoButton_Click);
}

void BundleShopSingleItem::Initialize(std::shared_ptr<Reward> reward) {
    _reward = std::move(reward);
    _wiring.InfoButton->GetNode().SetActive(ShopItemInfo::IsCrate(*_reward));
    _wiring.Icon->SetSprite(_reward->GetIcon());
    _wiring.Count->SetText(std::to_string(_reward->Amount));
}

void BundleShopSingleItem::InfoButton_Click() {
    if (const auto product = ShopItemInfo::GetProduct(*_reward))
        ShopItemInfo::Show(*product);
}

bool BundleShopItemLayout::AddItem(const std::shared_ptr<Reward>& reward) {
    // A crate needs a row that is still empty, so after one ordinary reward it is refused.
    const bool isCrate = ShopItemInfo::IsCrate(*reward);
    if (_isFull || (isCrate && _count > 0))
        return false;
    _singleItemPrefab(GetNode())->Initialize(reward);
    // Ordinary rewards fill the row when the count reaches 2, while a crate fills it at 1.
    _isFull = ++_count == Places || isCrate;
    return true;
}

} // namespace Korvel::Merge
