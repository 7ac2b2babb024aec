/*
 * Passes each storage call straight to the device's preference store under the unchanged key.
 * DeleteAll therefore clears the whole store, including the plain values kept under
 * PlayerPrefsKey.
 */
#include "framework/cache/PlayerPrefsDataStorage.h"

#include "engine/storage/Preferences.h"

namespace Korvel {

std::string PlayerPrefsDataStorage::Read(std::string_view key) {
    return Preferences::GetString(key);
}

void PlayerPrefsDataStorage::Write(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

void PlayerPrefsDataStorage::Delete(std::string_view key) {
    Preferences::DeleteKey(key);
}

void PlayerPrefsDataStorage::DeleteAll() {
    Preferences::DeleteAll();
}

bool PlayerPrefsDataStorage::HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

} // namespace Korvel
