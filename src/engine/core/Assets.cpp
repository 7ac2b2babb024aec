/*
 * Turns asset names into paths on disk and reads text and JSON from them. Find asks the overlays
 * first and then FindOwn, which searches the two roots; Require turns an empty answer into an
 * AssetError, and ReadText and ReadJson build on it. List walks the roots alone, so a file that
 * only an overlay holds does not appear in it.
 */
#include "engine/core/Assets.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine::Assets {

namespace fs = std::filesystem;

namespace {

/// The latest first.
Static<std::vector<std::pair<fs::path, fs::path>>> overlays;

/// The build tree and an installed game have the same shape, so the program's own place is enough to find its files.
const std::array<fs::path, 2>& Roots() {
    // Two levels up from the program: /opt/game/bin/play gives /opt/game/share/velmora. The link
    // is read once, at the first call.
    static const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/velmora";
    static const std::array roots{share / "assets", share / "generated"};
    return roots;
}

/// Some names come from stored or downloaded data, and none of those may lead out of the assets folder.
bool StaysInside(const fs::path& name) {
    // Compares whole parts of the path, so "a/../b" is refused while "a..b" passes.
    return name.is_relative() && std::ranges::find(name, fs::path("..")) == name.end();
}

std::optional<fs::path> Overlaid(const fs::path& path) {
    std::error_code ignored;
    for (const auto& [folder, directory] : *overlays) {
        // The folder must equal the name's parent exactly: an overlay of "sounds" covers
        // "sounds/Merge.wav" but not "sounds/ui/Merge.wav". With an error code, a failed check
        // counts as absent instead of throwing.
        if (folder == path.parent_path() && fs::exists(directory / path.filename(), ignored))
            return directory / path.filename();
    }
    return std::nullopt;
}

} // namespace

void Overlay(std::string folder, fs::path directory) {
    // Put in front, so that the latest overlay of a folder wins the search in Overlaid.
    overlays->emplace(overlays->begin(), std::move(folder), std::move(directory));
}

std::optional<fs::path> Find(std::string_view name) {
    const fs::path path(name);
    if (!StaysInside(path))
        return std::nullopt;
    if (std::optional<fs::path> overlaid = Overlaid(path))
        return overlaid;
    return FindOwn(name);
}

bool IsOverlaid(std::string_view name) {
    return StaysInside(name) && Overlaid(name);
}

std::optional<fs::path> FindOwn(std::string_view name) {
    if (!StaysInside(name))
        return std::nullopt;
    std::error_code ignored;
    // The order of the roots decides when both hold the name: assets comes before generated. The
    // overlays, which can change, are not touched here.
    for (const fs::path& root : Roots()) {
        if (fs::exists(root / name, ignored))
            return root / name;
    }
    return std::nullopt;
}

fs::path Require(std::string_view name) {
    if (auto path = Find(name))
        return *path;
    throw AssetError(fmt::format("The asset {} is missing", name));
}

std::string ReadText(std::string_view name) {
    std::ifstream file(Require(name), std::ios::binary);
    // Require has only checked that the file exists; opening it can still fail, for instance for
    // want of permission.
    if (!file)
        throw AssetError(fmt::format("The asset {} cannot be read", name));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json ReadJson(std::string_view name) {
    try {
        return JsonParser::Parse(ReadText(name));
    } catch (const MalformedJson& error) {
        // Only a parse failure is reworded here; an AssetError from ReadText passes through as it
        // is.
        throw AssetError(fmt::format("The asset {} is malformed: {}", name, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder))
        return {};
    // The set sorts the names and merges one that lies in both roots.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        // A folder that a root lacks gives an empty walk, not an exception.
        for (const auto& entry : fs::directory_iterator(root / folder, ignored))
            names.insert((folder / entry.path().filename()).string());
    }
    return {names.begin(), names.end()};
}

} // namespace Korvel::Engine::Assets
