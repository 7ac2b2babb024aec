#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Namespace.h"

namespace SQLite {
class Database;
}

namespace Korvel::Engine {

/// Opens an SQLite file, or makes one that only its owner can read, and runs `schema` on it. An empty path gives a
/// database in memory. Throws SQLite::Exception, also for a file that is damaged anywhere.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file, const char* schema);

} // namespace Korvel::Engine
