/*
 * Wraps one SQLite database: it runs cached prepared statements, groups work into transactions and
 * numbers the changes of each shelf. The numbers come from one counter for the whole process,
 * raised by Touch, by a rollback and when SQLite reports a commit of another connection. Run does
 * not notice which shelf a statement writes, so whoever writes entries has to call Touch, or what
 * readers keep under the old version goes stale.
 */
#include "backend/Store.h"

#include <atomic>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"

namespace Korvel::Backend {

namespace {

constexpr int KeptRequests = 3000;
constexpr int KeptEvents = 10000;

/// Counts the changes of every store in the process, so that no version of one store is ever that of another made
/// before it.
std::atomic<std::uint64_t> changes = 0;

// Handed over at every opening, hence IF NOT EXISTS. The two ranking indexes follow the order in
// which the leaderboard sorts, xp downwards and then seq.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts(
        seq INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, device TEXT NOT NULL UNIQUE, created INTEGER NOT NULL,
        data_version INTEGER NOT NULL, country TEXT NOT NULL DEFAULT '', xp INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS world_ranking ON accounts(xp DESC, seq);
    CREATE INDEX IF NOT EXISTS country_ranking ON accounts(country, xp DESC, seq);
    CREATE TABLE IF NOT EXISTS entries(
        account TEXT NOT NULL, shelf TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
        UNIQUE(account, shelf, key));
    CREATE TABLE IF NOT EXISTS requests(seq INTEGER PRIMARY KEY, name TEXT NOT NULL, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY, name TEXT NOT NULL, body TEXT NOT NULL);
)";

} // namespace

Store::Store(const std::filesystem::path& file) {
    try {
        _database = OpenDatabase(file, Schema);
    } catch (const SQLite::Exception& error) {
        throw StorageError(fmt::format("The account file {} cannot be used: {}", file.string(), error.what()));
    }
}

// Defined here because the header only declares SQLite::Statement, and a unique_ptr needs the
// complete type to delete it.
Store::~Store() = default;

std::vector<Json> Store::Run(const char* statement, const Json& values) {
    auto& prepared = _statements[statement];
    if (!prepared)
        prepared = std::make_unique<SQLite::Statement>(*_database, statement);
    SQLite::Statement& query = *prepared;
    // A statement that has not been reset holds on to what it read, and would not see later commits.
    struct Reset {
        // tryReset returns an error code instead of throwing, which matters in a destructor that
        // may run while an exception is passing.
        ~Reset() { Query.tryReset(); }
        SQLite::Statement& Query;
    } reset{query};
    // Bindings survive a reset, so a placeholder that gets no value now would otherwise keep the
    // one from the previous run.
    query.clearBindings();
    int place = 0;
    for (const Json& value : values) {
        if (value.is_string())
            query.bind(++place, value.get_ref<const std::string&>());
        else
            query.bind(++place, value.get<std::int64_t>());
    }

    std::vector<Json> rows;
    while (query.executeStep()) {
        Json& row = rows.emplace_back();
        for (int index = 0; index < query.getColumnCount(); ++index) {
            const SQLite::Column column = query.getColumn(index);
            row[column.getName()] = column.isInteger() ? Json(column.getInt64()) : Json(column.getString());
        }
    }
    return rows;
}

std::vector<Json> Store::Run(const char* statement) {
    return Run(statement, Json::array());
}

// `work` must not call Transact again, since SQLite refuses a BEGIN inside a transaction.
void Store::Transact(const Action& work) {
    // Another game may share the file, and only a transaction that takes the lock at once can wait for it.
    _database->exec("BEGIN IMMEDIATE");
    try {
        work();
        _database->exec("COMMIT");
    } catch (...) {
        // Does not throw if it fails, so the caller gets the original error.
        _database->tryExec("ROLLBACK");
        // Versions given out during the work may describe entries that are now undone.
        _everyShelfChanged = ++changes;
        throw;
    }
}

std::uint64_t Store::Version(const std::string& shelf) {
    const std::int64_t dataVersion = Run("PRAGMA data_version").at(0)["data_version"].get<std::int64_t>();
    // The first call has no earlier count to compare and so raises the number too. A result is
    // therefore never 0, the version by which the inbox marks its kept messages as out of date.
    if (std::exchange(_dataVersion, dataVersion) != dataVersion)
        _everyShelfChanged = ++changes;
    const auto changed = _shelfChanged.find(shelf);
    return std::max(_everyShelfChanged, changed != _shelfChanged.end() ? changed->second : 0);
}

void Store::Touch(const std::string& shelf) {
    _shelfChanged[shelf] = ++changes;
}

void Store::RecordRequest(const std::string& name, const std::string& body) {
    Run("INSERT INTO requests(name, body) VALUES(?, ?)", {name, body});
    // After the insert of row 3005, the rows up to 5 go and the latest 3000 stay.
    Run("DELETE FROM requests WHERE seq <= ?", {_database->getLastInsertRowid() - KeptRequests});
}

void Store::RecordEvent(const std::string& name, const std::string& body) {
    Run("INSERT INTO events(name, body) VALUES(?, ?)", {name, body});
    Run("DELETE FROM events WHERE seq <= ?", {_database->getLastInsertRowid() - KeptEvents});
}

} // namespace Korvel::Backend
