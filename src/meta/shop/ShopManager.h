#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "framework/core/BaseComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/IUpdateable.h"
#include "meta/shop/IShopManagerItem.h"

namespace Korvel::Merge {

class ShopPopup;

/// Renews the player's store once a day, and has the sections of the shop show it.
class ShopManager : public BaseComponent, public ISubscriber<LevelSubscriberMessage>, public IUpdateable {
public:
    struct Wiring {
        Ref<ShopPopup> Popup;
        std::vector<Ref<IShopManagerItem>> Items;
    };

    explicit ShopManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void OnReceiveMessage(const LevelSubscriberMessage&) override { Init(); }
    void OnUpdated() override;
    void OnFocused(bool, float) override {}

private:
    void OnStart() override;
    void Init();
    void Refresh();
    void Initialize();
    void InitializeItems();
    void CreateItems();
    void RefreshDatas();
    void ShowItems();
    void UpdateTimeItems(float seconds);
    void SetActive(bool value);
    void Popup_ShowStarted();
    void Popup_HideStarted();

    Wiring _wiring;
    /// When the store on show was made. Unset while the shop is locked.
    std::optional<DateTime> _time;
    /// Whether the flash sales and daily specials were open at the last look; nothing before the first.
    std::optional<bool> _shopOpen;
};

} // namespace Korvel::Merge
