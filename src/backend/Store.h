#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "engine/storage/Database.h"

namespace SQLite {
class Statement;
} // namespace SQLite

namespace Korvel::Backend {

/// The backend's file. Every statement is a constant, and whatever varies is bound to it.
class Store {
public:
    /// An empty path keeps everything in memory. Throws StorageError for a file that is damaged or out of reach: to
    /// carry on with a new one would download a fresh account over the player's game.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Binds an array of numbers and texts to the "?" in order. Each row is an object by column name.
    std::vector<Json> Run(const char* statement, const Json& values);
    std::vector<Json> Run(const char* statement);

    /// Keeps all that `work` does or, if it throws, none of it.
    void Transact(const Action& work);

    /// A number that moves on whenever the entries of a shelf may have changed, by a write of this store, a
    /// transaction taken back or a commit of another process, so that what was made of them can be kept meanwhile.
    std::uint64_t Version(const std::string& shelf);
    /// Tells that the entries of a shelf have been written.
    void Touch(const std::string& shelf);

    /// Only the latest few thousand of either are kept.
    void RecordRequest(const std::string& name, const std::string& body);
    void RecordEvent(const std::string& name, const std::string& body);

private:
    std::unique_ptr<SQLite::Database> _database;
    /// Prepared once, since a claim of thousands of messages runs one statement for each.
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> _statements;
    /// The change after which no shelf can be trusted, and the last change of each shelf.
    std::uint64_t _everyShelfChanged = 0;
    std::unordered_map<std::string, std::uint64_t> _shelfChanged;
    /// SQLite's count of the commits of other connections, as last seen.
    std::optional<std::int64_t> _dataVersion;
};

} // namespace Korvel::Backend
