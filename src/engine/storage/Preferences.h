#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// The key-value store of everything the player owns. It answers from memory, and once it has a file it commits one
/// consistent snapshot at a time: every second while something has changed, and on focus loss, pause and quit.
namespace Korvel::Engine::Preferences {

/// What the exception of a commit says when the file is damaged and no new one could be written in its place: from
/// then on nothing is kept.
inline constexpr char Unreplaceable[] = "no new file can take its place";

/// Loads the file. One that is damaged is set aside beside it, and the store starts empty. Throws StorageError.
void Open(const std::filesystem::path& file);

bool HasKey(std::string_view key);
std::vector<std::string> Keys();
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The fallback also stands for a value that is no integer.
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Raised before a snapshot is taken. Whoever has put off a save makes it now, or the snapshot would hold an item's
/// price without the item.
Event<>& Committing();
/// Raised when a commit has found the file damaged, has set it aside (under the name given; empty when it had gone)
/// and has made a new one, into which the whole store goes next, with whatever the handlers set. Once for each file set
/// aside, however often the new one fails to be written and is made again.
Event<const std::filesystem::path&>& Replaced();
/// Raises Committing, for those who take a snapshot of their own.
void FlushPendingSaves();

/// Asks for a commit at the end of this frame.
void CommitSoon();
/// A failure is logged as an exception, and the changes are tried again at the next commit. A file that fails as
/// damaged is replaced by a new one that holds the whole store.
void Commit();
/// Commits, and then writes nothing more in this run: later changes are kept in memory only. For a store that has
/// been wiped, which the game must not fill again before it quits.
void Seal();

} // namespace Korvel::Engine::Preferences
