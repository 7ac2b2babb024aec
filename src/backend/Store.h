#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "engine/storage/Database.h"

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

    /// Only the latest few thousand of either are kept.
    void RecordRequest(const std::string& name, const std::string& body);
    void RecordEvent(const std::string& name, const std::string& body);

private:
    std::unique_ptr<SQLite::Database> _database;
};

} // namespace Korvel::Backend
