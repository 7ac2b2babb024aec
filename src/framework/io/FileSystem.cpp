#include "framework/io/FileSystem.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <ranges>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Assets.h"

namespace Korvel::FileSystem {

namespace {

std::optional<std::string_view> AssetName(std::string_view path) {
    const auto scheme = path.find("://");
    if (scheme == std::string_view::npos)
        return std::nullopt;
    return path.substr(std::min(path.find_first_not_of('/', scheme + 1), path.size()));
}

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(action, path, {error, std::generic_category()});
}

bool WriteThrough(int file, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(file, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(file) == 0;
}

} // namespace

std::string ReadAllText(std::string_view filePath) {
    if (const auto asset = AssetName(filePath))
        return Assets::ReadText(*asset);
    std::ifstream file(std::filesystem::path(filePath), std::ios::binary);
    if (!file)
        Fail("Cannot read", filePath, errno);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAllText(const std::filesystem::path& filePath, std::string_view text, std::filesystem::perms permissions) {
    if (filePath.has_parent_path())
        std::filesystem::create_directories(filePath.parent_path());

    // The text goes to a new file that has its permissions from the first moment, and replaces the old one only whole.
    const std::filesystem::path draft = filePath.string() + ".new";
    std::filesystem::remove(draft);
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (file < 0)
        Fail("Cannot create", draft, errno);
    const int error = WriteThrough(file, text) ? 0 : errno;
    ::close(file);
    if (error) {
        std::filesystem::remove(draft);
        Fail("Cannot write", filePath, error);
    }
    std::filesystem::rename(draft, filePath);
}

bool Exists(std::string_view path) {
    const auto asset = AssetName(path);
    return asset ? Assets::Find(*asset).has_value() : std::filesystem::exists(path);
}

std::vector<std::string> GetFileNames(std::string_view path, std::string_view) {
    const std::string list = ReadAllText((std::filesystem::path(path) / "levels.txt").string());
    std::vector<std::string> names;
    for (const auto name : std::views::split(list, '|'))
        names.emplace_back(name.begin(), name.end());
    return names;
}

} // namespace Korvel::FileSystem
