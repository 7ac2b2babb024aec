#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// Something of the player's cannot be read or written. The message is one line that names it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The private folder that holds everything the game keeps. Until one is opened, its files live in memory.
namespace DataFolder {

/// $XDG_DATA_HOME/velmora.
std::filesystem::path DefaultPath();

/// Makes the folder if need be and locks it until the game quits. Throws StorageError if it cannot be written or
/// another process has it.
void Open(const std::filesystem::path& folder);
/// Empty until Open.
const std::filesystem::path& Path();

/// A name is that of a file directly in the folder. These throw StorageError, but not for a file that is missing.
std::optional<std::string> ReadFile(std::string_view name);
/// Replaces the file in one step, so that a crash leaves the old text or the new.
void WriteFile(std::string_view name, std::string_view text);
/// Returns the new size of the file.
std::size_t AppendToFile(std::string_view name, std::string_view text);
void RenameFile(std::string_view name, std::string_view newName);
void DeleteFile(std::string_view name);

} // namespace DataFolder

} // namespace Korvel::Engine
