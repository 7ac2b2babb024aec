#include "services/recording/SmartlookRules.h"

#include <algorithm>
#include <map>

#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/core/LogHook.h"
#include "engine/storage/Preferences.h"
#include "meta/maps/MapManager.h"
#include "meta/maps/quests/MapQuest.h"
#include "ui/popups/DiamondPopup.h"
#include "widgets/App.h"
#include "widgets/BaseGameManager.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

constexpr char SideGameKey[] = "SmartlookSideGame";

template <class Rule>
std::shared_ptr<SmartlookRule> Create() {
    return std::make_shared<Rule>();
}

} // namespace

std::shared_ptr<SmartlookRule> CreateSmartlookRule(std::string_view name) {
    static const std::map<std::string_view, std::shared_ptr<SmartlookRule> (*)()> rules{
        {"OutOfDiamond", Create<OutOfDiamondSmartlookRule>},
        {"OutOfEnergy", Create<OutOfEnergySmartlookRule>},
        {"SideGame", Create<SideGameSmartlookRule>},
        {"Purchase", Create<PurchaseSmartlookRule>},
        {"NewUser", Create<NewUserSmartlookRule>},
        {"SpecificUser", Create<SpecificUserSmartlookRule>},
        {"Exception", Create<ExceptionSmartlookRule>},
    };
    const auto found = rules.find(name);
    return found == rules.end() ? nullptr : found->second();
}

void OutOfDiamondSmartlookRule::OnInitialized() {
    _popup = PopupService::GetPopup<DiamondPopup>();
    _popup->ShowStarted.Subscribe(this, [this] { OnStarted(); });
}

void OutOfDiamondSmartlookRule::OnCompleted() {
    if (const Ref<IPopup> popup = std::exchange(_popup, nullptr))
        popup->ShowStarted.Unsubscribe(this);
}

void OutOfEnergySmartlookRule::OnInitialized() {
    PlayerData::Currencies().Energy.Subscribe(this);
}

void OutOfEnergySmartlookRule::OnCompleted() {
    PlayerData::Currencies().Energy.Unsubscribe(this);
}

void OutOfEnergySmartlookRule::OnReceiveMessage(const EnergySubscriberMessage&) {
    if (PlayerData::Currencies().Energy.Value() <= 0)
        OnStarted();
}

void SideGameSmartlookRule::OnInitialized() {
    if (Preferences::GetInt(SideGameKey) == 1)
        return;
    if (_manager->IsInitialized())
        ListenToMaps();
    else
        _manager->Initialized.Subscribe(this, &SideGameSmartlookRule::ListenToMaps);
}

void SideGameSmartlookRule::OnCompleted() {
    Preferences::SetInt(SideGameKey, 1);
    _manager->Initialized.Unsubscribe(this);
    if (const Ref<MapManager> maps = App::Get<MapManager>())
        maps->QuestShowStarted.Unsubscribe(this);
    if (_quest)
        _quest->Completed.Unsubscribe(this);
}

void SideGameSmartlookRule::ListenToMaps() {
    App::Get<MapManager>()->QuestShowStarted.Subscribe(this, &SideGameSmartlookRule::MapManager_QuestShowStarted);
}

void SideGameSmartlookRule::MapManager_QuestShowStarted(MapManager&, BaseMapQuest& quest) {
    if (_quest || !dynamic_cast<ExtraQuest*>(&quest))
        return;
    OnStarted();
    _quest = quest;
    quest.Completed.Subscribe(this, &SideGameSmartlookRule::Complete);
}

void PurchaseSmartlookRule::OnInitialized() {
    PlayerData::Statistics().Purchases.ValueChanged.Subscribe(this, [this] { OnStarted(); });
}

void PurchaseSmartlookRule::OnCompleted() {
    PlayerData::Statistics().Purchases.ValueChanged.Unsubscribe(this);
}

void NewUserSmartlookRule::OnInitialized() {
    if (PlayerData::Info().IsNewPlayer)
        OnStarted();
}

void SpecificUserSmartlookRule::OnInitialized() {
    const auto ids = _data.GetStringList("IDs");
    if (ids && std::ranges::count(*ids, PlayerData::Info().ID) > 0)
        OnStarted();
}

void ExceptionSmartlookRule::OnInitialized() {
    const std::optional<std::string> trace = _data.GetString("Trace");
    if (!trace)
        return;
    Log::Received().Subscribe(this, [this, trace = *trace](const LogEntry& entry) {
        if (entry.Type == LogType::Exception && entry.StackTrace.find(trace) != std::string::npos)
            OnStarted();
    });
}

void ExceptionSmartlookRule::OnCompleted() {
    Log::Received().Unsubscribe(this);
}

} // namespace Korvel::Merge
