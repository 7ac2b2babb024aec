/*
 * Reads, appends, renames and deletes named files, on disk if the lock is held and in a map in
 * memory if not. Open makes the switch by locking the folder and recording its path. WriteFile is
 * built from the other calls, so it follows the same switch. System failures come out as
 * StorageError.
 */
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Statics.h"

namespace Korvel::Engine::DataFolder {

namespace fs = std::filesystem;

namespace {

// The default argument is evaluated at each call, so it takes errno as it stands then. Open passes
// a code of its own where the error came through std::error_code.
[[noreturn]] void Fail(const fs::path& path, std::string_view verb, int error = errno) {
    const char* reason = error == ENOSPC || error == EDQUOT ? "Disk full" : std::strerror(error);
    throw StorageError(fmt::format("{} cannot be {}: {}", path.string(), verb, reason));
}

/// An open file, which only its owner can read if it had to be made.
class File {
public:
    // If opening fails the constructor throws, so the destructor does not run and close is not
    // given a negative descriptor.
    File(fs::path path, int flags) : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_descriptor < 0)
            Fail(_path, flags == O_RDONLY ? "read" : "written");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(_descriptor); }

    // Fails at once instead of waiting for the holder. The lock lasts as long as the descriptor is
    // open.
    bool TryLock() const { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0; }
    // An appending write leaves the offset at the end of the file, so 20 bytes added to a file of
    // 100 give 120.
    std::size_t Position() const { return static_cast<std::size_t>(lseek(_descriptor, 0, SEEK_CUR)); }

    std::string Read() const {
        std::string text;
        char buffer[4096];
        // Zero means the end of the file, while -1 still enters the loop and is caught there. A
        // file of 5000 bytes comes as 4096, then 904, then 0.
        while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
            if (count < 0)
                Fail(_path, "read");
            text.append(buffer, static_cast<std::size_t>(count));
        }
        return text;
    }

    void Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = write(_descriptor, text.data(), text.size());
            if (count < 0)
                Fail(_path, "written");
            // A write may take only part of the text, so the loop goes on with the rest.
            text.remove_prefix(static_cast<std::size_t>(count));
        }
    }

private:
    // Declared before the descriptor because members are initialised in this order and opening
    // reads the path.
    fs::path _path;
    int _descriptor;
};

struct State {
    fs::path Folder;
    // Null until Open succeeds in locking; the file functions test it to choose between memory and
    // disk.
    std::unique_ptr<File> Lock;
    std::map<fs::path, std::string> MemoryFiles;
};

Static<State> state;

fs::path PathOf(std::string_view name) {
    // The length is spelled out because the set includes a NUL, which would otherwise end it. A
    // name such as "a/b" is refused.
    if (name.find_first_of(std::string_view("/\0", 2)) != name.npos)
        throw StorageError(fmt::format("{} is not the name of a file in the data folder", name));
    return state->Folder / name;
}

} // namespace

fs::path DefaultPath() {
    // A relative value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/velmora";
    throw StorageError("There is no home folder to keep the saves in; name one with --data-dir");
}

void Open(const fs::path& folder) {
    std::error_code error;
    // A folder that is already there may be the player's own, so its mode is left alone.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    // Covers both calls above, since permissions runs only after the folder was made without
    // error.
    if (error)
        Fail(folder, "made", error.value());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        Fail(folder, "written");

    auto lock = std::make_unique<File>(folder / "lock", O_RDWR | O_CREAT);
    if (!lock->TryLock())
        throw StorageError(fmt::format("The game is already running with the data folder {}", folder.string()));
    state->Lock = std::move(lock);
    // An absolute path keeps the files in place if the working directory changes later.
    state->Folder = fs::canonical(folder);
}

const fs::path& Path() {
    return state->Folder;
}

std::optional<std::string> ReadFile(std::string_view name) {
    const fs::path path = PathOf(name);
    if (!state->Lock)
        return state->MemoryFiles.contains(path) ? std::optional(state->MemoryFiles[path]) : std::nullopt;
    // A missing file is told apart here because File would throw for it.
    if (access(path.c_str(), F_OK) != 0)
        return std::nullopt;
    return File(path, O_RDONLY).Read();
}

void WriteFile(std::string_view name, std::string_view text) {
    const std::string draft = fmt::format("{}.new", name);
    // A draft left by an interrupted write would otherwise be appended to.
    DeleteFile(draft);
    AppendToFile(draft, text);
    RenameFile(draft, name);
}

std::size_t AppendToFile(std::string_view name, std::string_view text) {
    if (!state->Lock)
        return state->MemoryFiles[PathOf(name)].append(text).size();
    const File file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    file.Write(text);
    return file.Position();
}

void RenameFile(std::string_view name, std::string_view newName) {
    // A missing file is passed over in both modes: extract gives an empty node, and rename reports
    // ENOENT. An existing file under the new name is replaced.
    if (!state->Lock) {
        if (auto file = state->MemoryFiles.extract(PathOf(name)))
            state->MemoryFiles[PathOf(newName)] = std::move(file.mapped());
    } else if (rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0 && errno != ENOENT) {
        Fail(PathOf(newName), "written");
    }
}

void DeleteFile(std::string_view name) {
    if (!state->Lock)
        state->MemoryFiles.erase(PathOf(name));
    else if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT)
        Fail(PathOf(name), "deleted");
}

} // namespace Korvel::Engine::DataFolder
