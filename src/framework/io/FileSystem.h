#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialization/JsonSerializer.h"

/// Small text files. A path with "://" in it, such as "assets://tables/Rules.json", names a file shipped with the game.
namespace Korvel::FileSystem {

/// Throws if the file cannot be read.
std::string ReadAllText(std::string_view filePath);
/// Makes the folder if it is missing, and replaces the file. Throws if that fails.
void WriteAllText(const std::filesystem::path& filePath, std::string_view text);
bool Exists(std::string_view path);

/// The names that the folder's "levels.txt" lists, separated by bars. The pattern is not used.
std::vector<std::string> GetFileNames(std::string_view path, std::string_view searchPattern = {});

/// Null if the text is empty or is not a T.
template <class T>
std::shared_ptr<T> Load(std::string_view filePath) {
    const std::string text = ReadAllText(filePath);
    try {
        return Serialization::JsonSerializer().Deserialize<T>(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

template <class T>
void Save(const std::filesystem::path& filePath, const T& value) {
    WriteAllText(filePath, Serialization::JsonSerializer().Serialize(value));
}

} // namespace Korvel::FileSystem
