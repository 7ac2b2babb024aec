#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Namespace.h"

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

namespace Korvel::Engine {

/// Opens an SQLite file, or makes one that only its owner can read, and runs `schema` on it. An empty path gives a
/// database in memory. Throws SQLite::Exception, also for a file that is damaged anywhere.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file, const char* schema);

/// "Disk full" or "Read-only": what the player can mend, and is told of. None for any other error.
std::optional<std::string> MendableReason(const SQLite::Exception& error);
/// The mendable reason, or else the error's own message.
std::string ReasonOf(const SQLite::Exception& error);

} // namespace Korvel::Engine
