#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Korvel::Engine {

/// A required asset is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files shipped with the game, authored or generated, by their path below the assets folder.
namespace Assets {

/// Until the game quits, a file in `directory` takes the place of the one of that name in the assets' `folder`.
void Overlay(std::string folder, std::filesystem::path directory);

std::optional<std::filesystem::path> Find(std::string_view name);
/// Whether an overlay holds the asset, in the place of the game's own.
bool IsOverlaid(std::string_view name);
/// The game's own file of the asset, whatever an overlay holds: unlike the others here, any thread may ask.
std::optional<std::filesystem::path> FindOwn(std::string_view name);

/// These throw AssetError.
std::filesystem::path Require(std::string_view name);
std::string ReadText(std::string_view name);
Json ReadJson(std::string_view name);

/// The names ("folder/entry") of what lies directly in a folder, sorted; none if there is no such folder.
std::vector<std::string> List(std::string_view folder);

} // namespace Assets

} // namespace Korvel::Engine
