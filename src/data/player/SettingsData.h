/*
 * Holds the player's settings as a record with defaults for a new player. The setters for sound,
 * vibration and notifications share Change, which compares before it reports, so repeating a value
 * neither raises Changed nor saves. Language has no member here.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

// A kind added here gets its own entry, as not disabled, when a record is next made or read.
enum class NotificationType {
    BoardIsFullNotification,
    EnergyIsFullNotification,
    ProducerReadyNotification,
    CrateReadyNotification,
};

/// The player's choices of sound, vibration, notifications and language.
class SettingsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeSettingsData";

    /// Raised on every change but that of the language, before it is saved.
    Event<> Changed;

    SettingsData();

    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute) { Change(_muteSfx, mute); }
    bool MuteMaster() const { return _muteMaster; }
    void SetMuteMaster(bool mute) { Change(_muteMaster, mute); }
    bool Vibration() const { return _vibration; }
    void SetVibration(bool vibration) { Change(_vibration, vibration); }
    int MasterAudioIndex() const { return _masterAudioIndex; }
    void SetMasterAudioIndex(int index) { Change(_masterAudioIndex, index); }
    bool NotificationsDisabledByUser() const { return _notificationsDisabledByUser; }
    void SetNotificationsDisabledByUser(bool disabled) { Change(_notificationsDisabledByUser, disabled); }

    std::vector<NotificationType> GetLocalNotificationTypes() const { return _typeDisabled.Keys(); }
    // The constructor and OnReaded see to it that there is an entry for the type.
    bool GetLocalNotificationTypeDisabled(NotificationType type) const { return _typeDisabled.Get(type); }
    void SetLocalNotificationTypeDisabled(NotificationType type, bool value);

    /// It lives in the profile, so that it follows the player to the backend.
    std::optional<std::string> Language() const;
    void SetLanguage(std::string code);

    void OnReaded() override;
    void Reset() override;
    const FieldTable& Fields() const override;

private:
    // The new value is in place before OnChanged runs, so listeners read it. With an index of 0,
    // setting 2 stores it and reports; setting 2 again finds 2 and stops.
    template <class T>
    void Change(T& member, T value) {
        if (std::exchange(member, value) != value)
            OnChanged();
    }
    void OnChanged();

    // True means switched off. The keys double as the list of kinds that GetLocalNotificationTypes
    // returns.
    OrderedMap<NotificationType, bool> _typeDisabled;
    bool _muteSfx = false;
    bool _muteMaster = false;
    bool _vibration = true;
    int _masterAudioIndex = 0;
    // Unlike the two mutes this starts as true, so notifications count as disabled until a caller
    // sets it to false.
    bool _notificationsDisabledByUser = true;
};

} // namespace Korvel::Merge
