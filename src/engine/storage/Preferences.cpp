#include "engine/storage/Preferences.h"

#include <charconv>
#include <map>
#include <ranges>
#include <set>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Database.h"

namespace Korvel::Engine::Preferences {

namespace fs = std::filesystem;

namespace {

constexpr double CommitInterval = 1;
constexpr char Schema[] = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

struct State {
    std::map<std::string, std::string, std::less<>> Values;
    /// The keys that were set or deleted since the last commit.
    std::set<std::string, std::less<>> Changed;
    Event<> Committing;
    Event<const fs::path&> Replaced;
    /// The file's path once it has been opened, and the file itself unless a damaged one could not be replaced.
    fs::path Path;
    std::unique_ptr<SQLite::Database> File;
    /// Whether the file at the path is a damaged one that has yet to be set aside, and the name it has been given.
    bool IsAsideDue = false;
    fs::path Aside;
    /// Whether the file has been set aside and Replaced is yet to be raised: once, however often the new file fails.
    bool IsReplacedDue = false;
    double LastCommit = 0;
    bool IsCommitDue = false;
    bool IsFailing = false;
    bool IsSealed = false;
};

Static<State> state;

void Load(const fs::path& file) {
    auto database = OpenDatabase(file, Schema);
    state->Values.clear();
    for (SQLite::Statement rows(*database, "SELECT key, value FROM prefs"); rows.executeStep();)
        state->Values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    state->Changed.clear();
    state->File = std::move(database);
}

/// Unlike a full disk or a busy file, these will not be better at the next start.
bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// Gives the name that the file now has.
fs::path SetAside(const fs::path& file, std::string_view reason) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, aside + suffix);
    }
    Log::Warning(fmt::format("{} {} and has been set aside as {}", file.string(), reason, aside));
    return aside;
}

/// Writes the keys given, or deletes those that the store no longer has, in one transaction.
template <std::ranges::input_range Keys>
void WriteRows(const Keys& keys) {
    SQLite::Transaction transaction(*state->File);
    SQLite::Statement store(*state->File, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    SQLite::Statement erase(*state->File, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        const auto entry = state->Values.find(key);
        SQLite::Statement& statement = entry == state->Values.end() ? erase : store;
        statement.bind(1, key);
        if (entry != state->Values.end())
            statement.bind(2, entry->second);
        statement.exec();
        statement.reset();
    }
    transaction.commit();
}

/// A file whose pages read but cannot be written would lose every change from now on, at every start. The store in
/// memory is whole, so it goes to a new file, and the damaged one is kept beside it. A new file that fails is made
/// again at the next commit; the damaged one is never written over.
void Replace() {
    state->File.reset();
    try {
        if (state->IsAsideDue) {
            state->Aside = fs::exists(state->Path) ? SetAside(state->Path, "cannot be written") : fs::path();
            state->IsAsideDue = false;
            state->IsReplacedDue = true;
        }
        state->File = OpenDatabase(state->Path, Schema);
        if (std::exchange(state->IsReplacedDue, false))
            state->Replaced.RaiseGuarded("the replacement of the store", state->Aside);
        WriteRows(std::views::keys(state->Values));
    } catch (const std::exception& error) {
        state->File.reset();
        const auto* database = dynamic_cast<const SQLite::Exception*>(&error);
        throw StorageError(fmt::format("{} is damaged, and {}: {}", state->Path.string(), Unreplaceable,
                                       database ? ReasonOf(*database) : error.what()));
    }
}

void WriteChanges() {
    if (!state->File)
        return Replace();
    try {
        WriteRows(state->Changed);
    } catch (const SQLite::Exception& error) {
        if (!IsDamage(error))
            throw StorageError(fmt::format("{} cannot be written: {}", state->Path.string(), ReasonOf(error)));
        Log::Warning(fmt::format("{} cannot be written: {}", state->Path.string(), error.what()));
        state->IsAsideDue = true;
        Replace();
    }
}

void Frame_Ended() {
    if (state->IsCommitDue || (!state->Changed.empty() && Time::Unscaled() >= state->LastCommit + CommitInterval))
        Commit();
}

} // namespace

void Open(const fs::path& file) {
    try {
        try {
            Load(file);
        } catch (const SQLite::Exception& error) {
            if (!IsDamage(error))
                throw;
            SetAside(file, "cannot be read");
            Load(file);
        }
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("{} cannot be opened: {}", file.string(), error.what()));
    }
    state->Path = file;

    Frame::On(FramePhase::Commit).Subscribe(Frame_Ended);
    Application::FocusChanged().Subscribe(Commit);
    Application::PauseChanged().Subscribe(Commit);
    Application::Quitting().Subscribe(Commit);
}

bool HasKey(std::string_view key) {
    return state->Values.contains(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state->Values)
        keys.push_back(key);
    return keys;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto entry = state->Values.find(key);
    return entry == state->Values.end() ? std::string(fallback) : entry->second;
}

int GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = state->Values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    state->Changed.emplace(key);
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void DeleteKey(std::string_view key) {
    if (state->Values.erase(std::string(key)))
        state->Changed.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys())
        DeleteKey(key);
}

Event<>& Committing() {
    return state->Committing;
}

Event<const fs::path&>& Replaced() {
    return state->Replaced;
}

void FlushPendingSaves() {
    state->Committing.RaiseGuarded("a pending save");
}

void CommitSoon() {
    state->IsCommitDue = true;
}

void Commit() {
    FlushPendingSaves();
    state->IsCommitDue = false;
    state->LastCommit = Time::Unscaled();
    if (state->IsSealed)
        return state->Changed.clear();
    try {
        if (!state->Path.empty() && (!state->File || !state->Changed.empty()))
            WriteChanges();
        state->Changed.clear();
        state->IsFailing = false;
    } catch (const StorageError&) {
        // Once is enough: the retries come every second.
        if (!std::exchange(state->IsFailing, true))
            Log::CurrentException("committing the store");
    }
}

void Seal() {
    Commit();
    state->IsSealed = true;
}

} // namespace Korvel::Engine::Preferences
