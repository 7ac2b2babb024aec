/*
 * Reads and writes whole text files, on disk or among the shipped assets. ReadAllText and Exists
 * let AssetName decide which it is, while WriteAllText goes straight to the disk. GetFileNames
 * reads its list through ReadAllText, so it works for both.
 */
#include "framework/io/FileSystem.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <ranges>

#include "engine/core/Assets.h"

namespace Korvel::FileSystem {

namespace {

std::optional<std::string_view> AssetName(std::string_view path) {
    const auto scheme = path.find("://");
    if (scheme == std::string_view::npos)
        return std::nullopt;
    return path.substr(std::min(path.find_first_not_of('/', scheme + 1), path.size()));
}

// The reason comes from errno, so call this before anything else can change it.
[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(action, path, {errno, std::generic_category()});
}

} // namespace

std::string ReadAllText(std::string_view filePath) {
    if (const auto asset = AssetName(filePath))
        return Assets::ReadText(*asset);
    std::ifstream file(std::filesystem::path(filePath), std::ios::binary);
    if (!file)
        Fail("Cannot read", filePath);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAllText(const std::filesystem::path& filePath, std::string_view text) {
    if (filePath.has_parent_path())
        std::filesystem::create_directories(filePath.parent_path());
    std::ofstream file(filePath, std::ios::binary);
    // Flushed here because an error that only showed when the destructor closes the file would be
    // lost.
    if (!(file << text << std::flush))
        Fail("Cannot write", filePath);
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
