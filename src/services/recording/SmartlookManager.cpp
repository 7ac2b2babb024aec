#include "services/recording/SmartlookManager.h"

#include <algorithm>

#include "data/config/DataService.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/sdk/IScreenRecording.h"
#include "engine/sdk/Sdk.h"
#include "framework/json/JsonValue.h"
#include "services/recording/SmartlookRules.h"

namespace Korvel::Merge {

std::string PlayerState::ToJson() const {
    return JsonValue(JsonMap{{"ID", ID}, {"DisplayName", DisplayName}}).JSON();
}

void SmartlookManager::OnStart() {
    BaseComponent::OnStart();
    _data = DataService::Current().GetTitleSettings().GetData("Smartlook").value_or(JsonData());
    if (!IsRecordingOn())
        return;

    const PlayerInfo& player = PlayerData::Info();
    Sdk::Get<IScreenRecording>().SetUserIdentifier(player.ID, PlayerState{player.ID, player.Profile.DisplayName()}.ToJson());
    _rule = CreateSmartlookRule(_data.GetString("Type").value_or(""));
    if (!_rule)
        return;
    _rule->Started.Subscribe(this, &SmartlookManager::Rule_Started);
    _rule->Completed.Subscribe(this, &SmartlookManager::Release);
    _rule->Initialize(_manager, _data);
}

bool SmartlookManager::IsRecordingOn() const {
    const auto codes = _data.GetStringList("Codes");
    return _data.GetBoolean("Enabled").value_or(false) &&
           (!codes || std::ranges::count(*codes, PlayerData::Info().CountryCode.value_or("")) > 0);
}

void SmartlookManager::Rule_Started() {
    constexpr float DefaultInterval = 5000;
    _cooldown = std::make_shared<Cooldown>(false, _data.GetFloat("Interval").value_or(DefaultInterval));
    _cooldown->Elapsed.Subscribe(this, [this] {
        Release();
        _rule->Complete();
    });
    _cooldown->Start();
}

void SmartlookManager::Release() {
    _rule->Started.Unsubscribe(this);
    _rule->Completed.Unsubscribe(this);
    _cooldown.reset();
}

} // namespace Korvel::Merge
