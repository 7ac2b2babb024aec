#include "backend/Account.h"

#include <limits>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "engine/core/Log.h"

namespace Korvel::Backend {

namespace {

/// The first and the last millisecond of the years 1 to 9999, which are all the dates that the game can tell.
constexpr std::int64_t FirstTime = -62'135'596'800'000;
constexpr std::int64_t LastTime = 253'402'300'799'999;

/// A random base keeps a version that a device holds for another account from matching this one's.
int RandomBaseVersion(RandomSource& random) {
    constexpr int HighestBaseVersion = 1 << 30;
    return random.Range(1, HighestBaseVersion);
}

/// A column of the account's row. Another program may have written anything into the file, and what holds no whole
/// number is logged and read as none, so that it cannot stop a start.
std::optional<std::int64_t> ReadColumn(const Json& row, const char* column) {
    const Json& value = row[column];
    return value.is_number_integer() ? value.get<std::int64_t>() : ReadInteger(value.get<std::string>(), column);
}

} // namespace

std::optional<Account> Account::Find(Store& store, const std::string& deviceId) {
    const auto rows = store.Run("SELECT id FROM accounts WHERE device = ?", {deviceId});
    if (rows.empty())
        return std::nullopt;
    return Account(store, rows.front()["id"]);
}

Account Account::Create(Store& store, const std::string& deviceId, RandomSource& random) {
    // Entries whose account has lost its row are an older save of the device's, which must not come back over the game
    // that the device uploads into its new account, nor to another player.
    std::string id;
    while (id.empty() ||
           !store.Run("SELECT 1 FROM accounts WHERE id = ? UNION ALL SELECT 1 FROM entries WHERE account = ?", {id, id})
                .empty())
        id = fmt::format("{:016X}", random.Next());
    store.Run("INSERT INTO accounts(id, device, created, data_version) VALUES(?, ?, ?, ?)",
              {id, deviceId, Now(), RandomBaseVersion(random)});
    return {store, id};
}

std::int64_t Account::Created() const {
    const std::optional<std::int64_t> created = ReadColumn(Row(), "created");
    if (created && (*created < FirstTime || *created > LastTime)) {
        Log::Warning(fmt::format("The account file's created is no date, and is left out: {}", *created));
        return 0;
    }
    return created.value_or(0);
}

std::uint32_t Account::DataVersion() const {
    // With none, the account holds no game newer than the device's, which keeps its own and uploads it.
    const std::optional<std::int64_t> version = ReadColumn(Row(), "data_version");
    if (version && (*version < 1 || *version > std::numeric_limits<std::int32_t>::max())) {
        Log::Warning(fmt::format("The account file's data_version is {}, which is no count of saves, and is left out",
                                 *version));
        return 0;
    }
    return static_cast<std::uint32_t>(version.value_or(0));
}

void Account::RaiseDataVersion() {
    // One that cannot be read starts again at a new base, as a new account's does, and not at one: a version counted
    // from one again could come back to one that a device already holds, and that device would take the backend's
    // game for its own.
    const std::uint32_t version = DataVersion();
    std::int64_t raised = std::int64_t{version} + 1;
    if (version == 0) {
        RandomSource random(std::random_device{}());
        raised = RandomBaseVersion(random);
    }
    _store.Run("UPDATE accounts SET data_version = ? WHERE id = ?", {raised, _id});
}

std::string Account::Country() const {
    return Row()["country"];
}

void Account::SetCountry(const std::string& country) {
    _store.Run("UPDATE accounts SET country = ? WHERE id = ?", {country, _id});
}

void Account::SetExperience(std::int64_t experience) {
    _store.Run("UPDATE accounts SET xp = ? WHERE id = ?", {experience, _id});
}

std::optional<std::string> Account::Get(const char* shelf, const std::string& key) const {
    const auto rows =
        _store.Run("SELECT value FROM entries WHERE account = ? AND shelf = ? AND key = ?", {_id, shelf, key});
    if (rows.empty())
        return std::nullopt;
    return rows.front()["value"].get<std::string>();
}

Json Account::GetAll(const char* shelf) const {
    // The keys of a shelf are unique, so each is appended as it comes: looking for it among those before it would cost
    // an inbox of thousands of messages seconds.
    Json::object_t all;
    auto& entries = static_cast<Json::object_t::Container&>(all);
    for (Json& row :
         _store.Run("SELECT key, value FROM entries WHERE account = ? AND shelf = ? ORDER BY rowid", {_id, shelf}))
        entries.emplace_back(row["key"].get<std::string>(), std::move(row["value"]));
    return all;
}

void Account::Set(const char* shelf, const std::string& key, const std::string& value) {
    _store.Run("INSERT INTO entries(account, shelf, key, value) VALUES(?, ?, ?, ?) "
               "ON CONFLICT(account, shelf, key) DO UPDATE SET value = excluded.value",
               {_id, shelf, key, value});
    _store.Touch(shelf);
}

void Account::Clear(const char* shelf) {
    _store.Run("DELETE FROM entries WHERE account = ? AND shelf = ?", {_id, shelf});
    _store.Touch(shelf);
}

Json Account::Row() const {
    return _store.Run("SELECT created, data_version, country FROM accounts WHERE id = ?", {_id}).at(0);
}

} // namespace Korvel::Backend
