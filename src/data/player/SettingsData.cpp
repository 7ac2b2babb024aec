/*
 * Turns changes to the settings into an event and a save. A setter that alters a value ends in
 * OnChanged, which raises Changed first and saves afterwards. The language goes another way: it is
 * read from and written to the profile in PlayerCommon, under a short key.
 */
#include "data/player/SettingsData.h"

#include "data/catalogues/ShortKeys.h"
#include "data/player/PlayerCommon.h"
#include "data/player/PlayerData.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/EnumName.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

// A new record gets its notification entries the same way as one that was read.
SettingsData::SettingsData() {
    OnReaded();
}

void SettingsData::SetLocalNotificationTypeDisabled(NotificationType type, bool value) {
    if (bool* disabled = _typeDisabled.Find(type))
        Change(*disabled, value);
}

std::optional<std::string> SettingsData::Language() const {
    // Common() would read or make its part on first use, so this is asked first.
    if (!CacheSystem::HasData<PlayerCommon>())
        return std::nullopt;
    return PlayerData::Common().Profile().GetString(ShortKeysManager::ToShort("Language"));
}

void SettingsData::SetLanguage(std::string code) {
    PlayerData::Common().SetProfileValue(ShortKeysManager::ToShort("Language"), std::move(code));
}

/// A document from before a kind of notification existed has no entry for it.
void SettingsData::OnReaded() {
    // Indexing alone adds a missing entry as false and leaves a stored choice as it is.
    for (const NotificationType type : EnumValues<NotificationType>())
        _typeDisabled[type];
}

// The fresh value comes from the constructor, so its notification entries are there again. Nothing
// is saved here.
void SettingsData::Reset() {
    *this = {};
    Changed.Raise();
}

const FieldTable& SettingsData::Fields() const {
    static const FieldTable table{
        {"LocalNotificationTypeDisabled", &SettingsData::_typeDisabled},
        {"MuteSfx", &SettingsData::_muteSfx},
        {"MuteMaster", &SettingsData::_muteMaster},
        {"Vibration", &SettingsData::_vibration},
        {"MasterAudioIndex", &SettingsData::_masterAudioIndex},
        {"NotificationsDisabledByUser", &SettingsData::_notificationsDisabledByUser},
    };
    return table;
}

void SettingsData::OnChanged() {
    Changed.Raise();
    CacheSystem::Save(*this);
}

} // namespace Korvel::Merge
