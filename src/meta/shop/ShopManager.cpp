#include "meta/shop/ShopManager.h"

#include <algorithm>
#include <array>

#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/rules/CommonShopRules.h"
#include "data/shop/PlayerStore.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"
#include "meta/shop/ShopPopup.h"

namespace Korvel::Merge {

namespace {

/// The rules of the sections that the day renews. Each opens at a level of its own.
constexpr std::array<const char*, 4> SectionRules{"Shop", "BoosterShop", "SpecialShop", "BundlesShop"};

DateTime CreatedTime() {
    return DateTimeParser::From(PlayerData::Store().CreatedTime);
}

float SecondsLeftOfDay(DateTime time) {
    return TimerController::GetRemainingSeconds(time, 1);
}

} // namespace

void ShopManager::OnStart() {
    BaseComponent::OnStart();
    _wiring.Popup->ShowStarted.Subscribe(this, &ShopManager::Popup_ShowStarted);
    _wiring.Popup->HideStarted.Subscribe(this, &ShopManager::Popup_HideStarted);
    PlayerData::Statistics().Level.Subscribe(this);
    SetActive(false);
    Init();
}

void ShopManager::Init() {
    // The coins open before the flash sales and daily specials, so the day may have been drawn for a lower level,
    // without the videos and goods of the level that opens them: that level draws the day again.
    const bool shopOpen = CommonShopRules::IsAvailable("Shop");
    const bool shopOpened = _shopOpen == false && shopOpen;
    _shopOpen = shopOpen;
    if (std::ranges::none_of(SectionRules, [](const char* rule) { return CommonShopRules::IsAvailable(rule); }))
        return;
    if (shopOpened || PlayerData::Store().CreatedTime.empty() || SecondsLeftOfDay(CreatedTime()) <= 0)
        Refresh();
    Initialize();
}

void ShopManager::Refresh() {
    PlayerData::Store().CreatedTime = DateTimeParser::To(TimerController::Now());
    RefreshDatas();
    PlayerData::Store().Save();
}

void ShopManager::Initialize() {
    _time = CreatedTime();
    InitializeItems();
    CreateItems();
}

void ShopManager::OnUpdated() {
    if (!_wiring.Popup->Visible() || !_time)
        return;
    if (const float seconds = SecondsLeftOfDay(*_time); seconds > 0) {
        UpdateTimeItems(seconds);
        return;
    }
    _time.reset();
    Refresh();
    _time = CreatedTime();
    CreateItems();
}

void ShopManager::Popup_ShowStarted() {
    TimerController::Register(this);
    ShowItems();
    // The countdowns would otherwise be blank until the first tick.
    if (_time)
        UpdateTimeItems(SecondsLeftOfDay(*_time));
}

void ShopManager::Popup_HideStarted() {
    TimerController::Unregister(this);
}

void ShopManager::InitializeItems() {
    for (const auto& item : _wiring.Items)
        item->Initialize(*this);
}

void ShopManager::CreateItems() {
    for (const auto& item : _wiring.Items)
        item->CreateItems();
}

void ShopManager::RefreshDatas() {
    for (const auto& item : _wiring.Items)
        item->RefreshData(true);
}

void ShopManager::ShowItems() {
    for (const auto& item : _wiring.Items)
        item->Show();
}

void ShopManager::UpdateTimeItems(float seconds) {
    for (const auto& item : _wiring.Items)
        item->UpdateTime(seconds);
}

void ShopManager::SetActive(bool value) {
    for (const auto& item : _wiring.Items)
        item->SetActive(value);
}

} // namespace Korvel::Merge
