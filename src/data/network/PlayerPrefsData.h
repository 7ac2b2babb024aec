#pragma once

#include "data/player/PlayerInfo.h"
#include "framework/cache/IPrefsData.h"

namespace Korvel::Merge {

/// The stored login. That there is one means that this device has signed in before.
struct PlayerPrefsData : Record, IPrefsData {
    static constexpr char StorageKey[] = "KorvelMergePlayerPrefsData";

    AuthenticationType Type = AuthenticationType::Guest;
    std::string ID;
    std::string Token;
    std::string DeviceID;
    std::optional<std::string> PushNotificationToken;

    void OnReaded() override {}
    void Reset() override {}
    const FieldTable& Fields() const override;
};

} // namespace Korvel::Merge
