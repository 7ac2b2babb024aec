#include "backend/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"

namespace Korvel::Backend {

namespace {

constexpr int KeptRequests = 3000;
constexpr int KeptEvents = 10000;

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

Store::~Store() = default;

std::vector<Json> Store::Run(const char* statement, const Json& values) {
    SQLite::Statement query(*_database, statement);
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

void Store::Transact(const Action& work) {
    // Another game may share the file, and only a transaction that takes the lock at once can wait for it.
    _database->exec("BEGIN IMMEDIATE");
    try {
        work();
        _database->exec("COMMIT");
    } catch (...) {
        _database->tryExec("ROLLBACK");
        throw;
    }
}

void Store::RecordRequest(const std::string& name, const std::string& body) {
    Run("INSERT INTO requests(name, body) VALUES(?, ?)", {name, body});
    Run("DELETE FROM requests WHERE seq <= ?", {_database->getLastInsertRowid() - KeptRequests});
}

void Store::RecordEvent(const std::string& name, const std::string& body) {
    Run("INSERT INTO events(name, body) VALUES(?, ?)", {name, body});
    Run("DELETE FROM events WHERE seq <= ?", {_database->getLastInsertRowid() - KeptEvents});
}

} // namespace Korvel::Backend
