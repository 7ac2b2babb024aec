#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel {
class TransitionComponent;
}

namespace Korvel::Merge {

class DiamondCollector;
class EnergyCollector;
class IPopup;
class MoneyCollector;
class ShopButton;
class XPCollector;

/// The strip of counters at the top of the screen, with its shortcuts to more energy and to the shop.
class TopBar : public BaseComponent {
public:
    struct Wiring {
        Ref<TransitionComponent> Transition;
        Ref<MoneyCollector> Money;
        Ref<EnergyCollector> Energy;
        Ref<DiamondCollector> Diamond;
        Ref<XPCollector> XP;
        Ref<Merge::ShopButton> ShopButton;
    };

    explicit TopBar(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// All are null in a scene without a top bar.
    static Ref<MoneyCollector> GetMoneyCollector();
    static Ref<EnergyCollector> GetEnergyCollector();
    static Ref<DiamondCollector> GetDiamondCollector();
    static Ref<XPCollector> GetXPCollector();
    static Ref<ShopButton> GetShopButton();

    TransitionComponent& Transition() const { return _wiring.Transition; }

private:
    void OnCreated() override;
    void EnergyCollector_Click();
    void DiamondCollector_Click();
    void ShopButton_Click();
    void ShopPopup_ShowCompleted(IPopup& popup);

    Wiring _wiring;
};

} // namespace Korvel::Merge
