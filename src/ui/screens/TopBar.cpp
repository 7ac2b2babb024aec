/*
 * Makes the counters of the current bar reachable through static getters, registers them as
 * collectors of rewards, and turns clicks into popups. OnCreated sets the shared instance that the
 * getters read. The energy counter and the shop button simply show a popup. The diamond counter
 * works in two steps: it locks the input and shows the shop, and once that is fully shown, scrolls
 * to the diamonds and releases the lock.
 */
#include "ui/screens/TopBar.h"

#include "board/collectables/EnergyCollector.h"
#include "board/collectables/XPCollector.h"
#include "data/prices/IShortagePrompts.h"
#include "data/rewards/RewardTargets.h"
#include "engine/core/Statics.h"
#include "framework/transitions/TransitionComponent.h"
#include "framework/transitions/Transitions.h"
#include "ui/screens/IShopPopup.h"
#include "widgets/App.h"
#include "widgets/buttons/ShopButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {
namespace {

constexpr char LockKey[] = "TopBar";

Static<Ref<TopBar>> instance;

Ref<IPopup> FindShop() {
    return PopupService::GetPopup<IShopPopup>().As<IPopup>();
}

} // namespace

Ref<MoneyCollector> TopBar::GetMoneyCollector() {
    return *instance ? (*instance)->_wiring.Money : nullptr;
}

Ref<EnergyCollector> TopBar::GetEnergyCollector() {
    return *instance ? (*instance)->_wiring.Energy : nullptr;
}

Ref<DiamondCollector> TopBar::GetDiamondCollector() {
    return *instance ? (*instance)->_wiring.Diamond : nullptr;
}

Ref<XPCollector> TopBar::GetXPCollector() {
    return *instance ? (*instance)->_wiring.XP : nullptr;
}

Ref<ShopButton> TopBar::GetShopButton() {
    return *instance ? (*instance)->_wiring.ShopButton : nullptr;
}

void TopBar::OnCreated() {
    *instance = this;
    Transitions::Register(Transitions::Screen::TopBar, _wiring.Transition);
    RewardTargets::SetCollector(RewardType::Money, _wiring.Money);
    RewardTargets::SetCollector(RewardType::Energy, _wiring.Energy);
    RewardTargets::SetCollector(RewardType::Diamonds, _wiring.Diamond);
    RewardTargets::SetCollector(RewardType::XP, _wiring.XP);

    _wiring.Energy->Click.Subscribe(this, &TopBar::EnergyCollector_Click);
    _wiring.Diamond->Click.Subscribe(this, &TopBar::DiamondCollector_Click);
    _wiring.ShopButton->Click.Subscribe(this, &TopBar::ShopButton_Click);
}

void TopBar::EnergyCollector_Click() {
    // The missing amount is 0 because the energy popup is chosen without using it.
    if (const auto popup = ShortagePrompts::GetPopup(ConsumerType::Energy, 0).As<IPopup>())
        popup->Show();
}

void TopBar::ShopButton_Click() {
    if (const Ref<IPopup> shop = FindShop())
        shop->Show();
}

void TopBar::DiamondCollector_Click() {
    const Ref<IPopup> shop = FindShop();
    // Tested before the lock is taken, since without a shop nothing would release it.
    if (!shop)
        return;
    App::DisabledEventSystem(LockKey);
    // Subscribed before Show, so that a showing that completes at once is not missed.
    shop->ShowCompleted.Subscribe(this, &TopBar::ShopPopup_ShowCompleted);
    shop->Show();
}

void TopBar::ShopPopup_ShowCompleted(IPopup& popup) {
    // Dropped after one use, or opening the shop with its own button later would scroll to the
    // diamonds as well.
    popup.ShowCompleted.Unsubscribe(this);
    dynamic_cast<IShopPopup&>(popup).FocusDiamonds(0.5f, [] { App::EnabledEventSystem(LockKey); });
}

} // namespace Korvel::Merge
