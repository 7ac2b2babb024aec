/*
 * Drives the card of one product. Initialize sets the stock, reward and price, and Refresh redraws
 * the stock alone. The price button reports to OnExecuted, which gives a paid reward before it
 * raises Executed. The info button shows the product and then calls a hook for subclasses.
 */
#include "meta/shop/BaseShopItem.h"

#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "meta/shop/ShopItemInfo.h"
#include "ui/board/itempopup/InfoPopup.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void BaseShopItem::OnCreated() {
    _wiring.InfoButton->Click.Subscribe(this, &BaseShopItem::InfoButton_Click);
    _wiring.Button->Executed.Subscribe(this, &BaseShopItem::OnExecuted);
}

void BaseShopItem::Initialize(std::optional<int> left, std::shared_ptr<Merge::Reward> reward,
                              std::shared_ptr<Merge::Consumer> consumer) {
    // A missing count becomes 0, which is sold out, not unlimited. The flag must be set before
    // Refresh, which reads it.
    const int count = left.value_or(0);
    _leftIsUnlimited = count < 0;
    Refresh(count);

    _reward = std::move(reward);
    if (!_reward)
        return;
    _wiring.InfoButton->GetNode().SetActive(ShopItemInfo::GetProduct(*_reward).has_value());
    _wiring.Icon->SetSprite(_reward->GetIcon());
    _wiring.Amount->SetText(_reward->Amount > 1 ? "×" + std::to_string(_reward->Amount) : "");
    // A sold-out card takes no price, and its button is left uninitialized.
    if (count != 0 && consumer) {
        _consumer = std::move(consumer);
        _wiring.Button->Initialize(_consumer, "PlayerShopItem");
    }
}

// With 3 left, the button and the counter show; with 0, only the out-of-stock mark does; an
// unlimited card has the button without a counter.
void BaseShopItem::Refresh(int left) {
    const bool isCounted = !_leftIsUnlimited && left > 0;
    const bool isSoldOut = !_leftIsUnlimited && left == 0;
    _wiring.Button->SetInteractable(_leftIsUnlimited || isCounted);
    _wiring.Button->GetNode().SetActive(!isSoldOut);
    _wiring.OutOfStock->SetActive(isSoldOut);
    _wiring.LeftText->GetNode().SetActive(isCounted);
    _wiring.LeftText->SetText(Localization::GetPopupShopLeft(left));
}

void BaseShopItem::OnExecuted(BaseConsumerButton&, bool isPaid) {
    if (isPaid)
        _reward->Execute(false);
    Executed.Raise(*this, isPaid);
}

void BaseShopItem::InfoButton_Click() {
    if (const auto product = _reward ? ShopItemInfo::GetProduct(*_reward) : std::nullopt) {
        ShopItemInfo::Show(*product);
        OnInfoClick();
    }
}

void BoosterShopItem::OnInfoClick() {
    const Ref<InfoPopup> popup = InfoPopupManager::GetPopup();
    // InfoButton_Click calls this hook only after it has found a product for the same reward, so
    // the result is dereferenced unchecked.
    popup->SetInfo(Localization::GetBoosterShopItemDescription(ShopItemInfo::GetProduct(*Reward())->ID));
    popup->EnabledInfo(true);
}

} // namespace Korvel::Merge
