#include "engine/storage/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace Korvel::Engine {

std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file, const char* schema) {
    constexpr int BusyMilliseconds = 2000;

    // SQLite gives its journal the mode of the file. Any failure here it reports itself, and better.
    mknod(file.c_str(), S_IFREG | 0600, 0);
    auto database =
        std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : std::filesystem::absolute(file).string(),
                                           SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyMilliseconds);
    if (database->execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
    // With a write-ahead log a commit is whole or absent after any crash, and no frame waits for the disk.
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    database->exec(schema);
    return database;
}

std::optional<std::string> MendableReason(const SQLite::Exception& error) {
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_FULL: return "Disk full";
    case SQLITE_READONLY:
    case SQLITE_PERM: return "Read-only";
    default: return std::nullopt;
    }
}

std::string ReasonOf(const SQLite::Exception& error) {
    return MendableReason(error).value_or(error.what());
}

} // namespace Korvel::Engine
