/*
 * Makes a card for each product of the diamonds store when the section is created, in the order of
 * the store's keys. Without the store the section is hidden and stays empty.
 */
#include "meta/shop/DiamondsShop.h"

#include "data/catalogues/ShortKeys.h"
#include "data/rewards/Reward.h"
#include "meta/shop/PurchasePopup.h"
#include "meta/shop/StoreManager.h"

namespace Korvel::Merge {

void DiamondShopItem::Initialize(const std::string& id, int amount, Sprite sprite, const std::string& advantage) {
    _wiring.Icon->SetSprite(std::move(sprite));
    _wiring.Badge.Show(advantage);
    _wiring.AmountText->SetText(std::to_string(amount));
    _wiring.Button->Initialize(id);
}

void DiamondsShop::OnCreated() {
    const auto store = StoreManager::GetStore(StoreName);
    GetNode().SetActive(store.has_value());
    if (!store)
        return;

    const std::vector<std::string> ids = store->Keys();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::string& id = ids[index];
        const auto rewards = StoreManager::GetRewards(store, id);
        const auto advantage = store->GetData(id).value_or(JsonData()).GetString(ShortKeysManager::ToShort("Advantage"));
        // Sprites go by position, so a new order of products changes their pictures. With 5
        // sprites, a sixth pack gets a blank one.
        const Sprite sprite = index < _wiring.Sprites.size() ? _wiring.Sprites[index] : Sprite();
        // The card shows the amount of the first reward alone, or 0 if there is none.
        _wiring.Prefab(_wiring.Content)->Initialize(id, rewards.empty() ? 0 : rewards.front()->Amount, sprite, advantage.value_or(""));
    }
}

} // namespace Korvel::Merge
