/*
 * Finds artwork for a sprite name by trying, in this order, what is already known, the recipes,
 * the art sized ahead on another thread, the SVG file and the emoji font. One Library owns all the
 * art it makes, so the pointers it gives out last as long as it does. Layered sprites find their
 * ingredients by the same path, one level deeper. Reading ahead only fills a store that later
 * finds take from, and a find does not wait for it to finish.
 */
#include "engine/render/ArtLibrary.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace Korvel::Engine::ArtLibrary {

namespace {

constexpr std::string_view ArtFolder = "art";
/// Sprites nested deeper than this can only be made of themselves.
constexpr int DeepestNesting = 16;

// Whatever does not end in ".svg" is taken for a folder and listed in turn. Names lose the art
// folder and the extension but keep their subfolders: "art/ui/star.svg" becomes "ui/star".
void AddFileNames(std::string_view folder, std::vector<std::string>& names) {
    constexpr std::string_view Extension = ".svg";
    for (const std::string& entry : Assets::List(folder)) {
        if (entry.ends_with(Extension))
            names.push_back(entry.substr(0, entry.size() - Extension.size()).substr(ArtFolder.size() + 1));
        else
            AddFileNames(entry, names);
    }
}

// The members that find and keep art have no lock, so Find and ReadAhead must be called from one
// thread. Only _readAhead, _ownFiles and _isListed are shared with the reading thread, and they
// are touched under _readAheadMutex.
class Library {
public:
    Library() {
        for (const std::string& file : Assets::List("sprites")) {
            if (!file.ends_with(".json"))
                continue;
            const Json recipes = Assets::ReadJson(file);
            if (!recipes.is_object())
                throw AssetError(fmt::format("The asset {} is malformed: it is not an object", file));
            // A name that occurs in several files keeps the recipe from the file listed last.
            for (const auto& [name, recipe] : recipes.items())
                _recipes[name] = recipe;
        }
    }

    const std::map<std::string, Json>& Recipes() const { return _recipes; }
    int Reads() const { return _reads; }

    std::shared_future<void> ReadAhead() {
        // The future is invalid only until the first call, so later calls share the same run.
        if (!_readingAhead.valid())
            _readingAhead = std::async(std::launch::async, [this] { ReadAll(); }).share();
        return _readingAhead;
    }

    const Artwork* Find(const std::string& name, int depth = 0) {
        // Null is remembered too, so a name that stands for nothing is looked up only once. A find
        // that throws leaves no entry, and the next one tries again and throws again.
        if (const auto known = _known.find(name); known != _known.end())
            return known->second;
        // A sprite becomes known only after it has loaded, so one that contains itself is not met
        // in _known and keeps descending. The name asked for has depth 0 and each ingredient adds
        // 1, so the error comes at depth 17.
        if (depth > DeepestNesting)
            throw AssetError(fmt::format("The sprite \"{}\" is made of itself", name));
        const Artwork* art = Load(name, depth);
        _known[name] = art;
        return art;
    }

private:
    const Artwork* Load(const std::string& name, int depth) {
        if (const auto recipe = _recipes.find(name); recipe != _recipes.end())
            return Assemble(name, recipe->second, depth);
        const std::string file = fmt::format("{}/{}.svg", ArtFolder, name);
        // There are three outcomes: the art is ready, the name is known to have no file, or
        // nothing is known yet. Only the last makes this thread look for the file and read it.
        ReadAheadArt ahead = TakeReadAhead(file);
        if (ahead.Art)
            return Keep(std::move(ahead.Art));
        if (!ahead.IsNoFile && Assets::Find(file)) {
            ++_reads;
            return Keep(Artwork::FromSvg(file));
        }
        return Keep(Artwork::FromEmoji(name));
    }

    struct ReadAheadArt {
        std::unique_ptr<Artwork> Art;
        /// The other thread has listed the files, and there is none of that name, as for an emoji.
        bool IsNoFile = false;
    };

    /// Art that the other thread has sized, unless an overlay stands for its file.
    ReadAheadArt TakeReadAhead(const std::string& file) {
        // An overlay replaces the game's own file, and the other thread reads only the latter, so
        // its art would be the wrong picture here.
        if (Assets::IsOverlaid(file))
            return {};
        const std::scoped_lock lock(_readAheadMutex);
        const auto found = _readAhead.find(file);
        // Until the files are listed, a missing entry proves nothing. Afterwards, a file that is
        // listed but has no art is still unread, has failed or was already taken, so it is not
        // reported as absent.
        if (found == _readAhead.end())
            return {.IsNoFile = _isListed && !_ownFiles.contains(file)};
        ReadAheadArt ahead{.Art = std::move(found->second)};
        _readAhead.erase(found);
        return ahead;
    }

    /// On the other thread: only the game's own files, which never change, and none of the overlays, which the game's
    /// thread may change meanwhile.
    void ReadAll() {
        std::vector<std::string> names;
        AddFileNames(ArtFolder, names);
        {
            // The whole list and its flag appear under one lock, so a find never takes a
            // half-filled list for a complete one.
            const std::scoped_lock lock(_readAheadMutex);
            for (const std::string& name : names)
                _ownFiles.insert(fmt::format("{}/{}.svg", ArtFolder, name));
            _isListed = true;
        }
        for (const std::string& name : names) {
            const std::string file = fmt::format("{}/{}.svg", ArtFolder, name);
            try {
                const std::optional<std::filesystem::path> own = Assets::FindOwn(file);
                // value() throws if the file is not found, which the catch below treats like any
                // other failure.
                std::ifstream stream(own.value(), std::ios::binary);
                std::ostringstream text;
                text << stream.rdbuf();
                std::unique_ptr<Artwork> art = Artwork::FromSvg(file, std::move(text).str());
                // The lock is taken only after the file is read and sized, so a find on the game's
                // thread waits for no more than the insertion.
                const std::scoped_lock lock(_readAheadMutex);
                _readAhead.emplace(file, std::move(art));
            } catch (const std::exception&) {
                // What fails is left for the find of it to report, on this thread.
            }
        }
    }

    const Artwork* Assemble(const std::string& name, const Json& recipe, int depth) {
        const auto ingredient = [&](const std::string& other) {
            if (const Artwork* art = Find(other, depth + 1))
                return art;
            throw AssetError(fmt::format("The sprite \"{}\", needed by \"{}\", is missing", other, name));
        };
        try {
            // A recipe that is not a list is another name for one sprite: it gives that sprite's
            // own artwork and makes nothing new.
            if (!recipe.is_array())
                return ingredient(recipe.get<std::string>());
            std::vector<Artwork::Layer> layers;
            for (const Json& layer : recipe) {
                // Only "Sprite" is required. {"Sprite": "star", "X": 0.25} puts the star a quarter
                // of the square to the right, at full size and upright.
                layers.push_back({.Art = ingredient(layer.at("Sprite").get<std::string>()),
                                  .Offset = {layer.value("X", 0.0f), layer.value("Y", 0.0f)},
                                  .Scale = layer.value("Scale", 1.0f),
                                  .Degrees = layer.value("Rotation", 0.0f)});
            }
            return Keep(Artwork::FromLayers(std::move(layers)));
        } catch (const Json::exception& error) {
            // A wrong type or a missing key surfaces as an exception of the JSON library, and
            // becomes an AssetError that names the sprite.
            throw AssetError(fmt::format("The sprite \"{}\" is malformed: {}", name, error.what()));
        }
    }

    // The vector may move its pointers as it grows, but the artwork they own stays in place, so
    // earlier results and the layers that refer to them remain valid. A null from the emoji lookup
    // passes through unchanged.
    const Artwork* Keep(std::unique_ptr<Artwork> art) { return _owned.emplace_back(std::move(art)).get(); }

    std::map<std::string, Json> _recipes;
    std::unordered_map<std::string, const Artwork*> _known;
    std::vector<std::unique_ptr<Artwork>> _owned;
    int _reads = 0;
    std::mutex _readAheadMutex;
    std::unordered_map<std::string, std::unique_ptr<Artwork>> _readAhead;
    std::unordered_set<std::string> _ownFiles;
    bool _isListed = false;
    /// Last, so that it ends first, and its thread before all that it uses.
    std::shared_future<void> _readingAhead;
};

Library& TheLibrary() {
    // Made on first use, which reads all recipes, so a malformed recipe file throws from whichever
    // function here is called first.
    static Library library;
    return library;
}

} // namespace

const Artwork* Find(const std::string& name) {
    return TheLibrary().Find(name);
}

std::shared_future<void> ReadAhead() {
    return TheLibrary().ReadAhead();
}

int Reads() {
    return TheLibrary().Reads();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    // The recipes' names follow those of the files, so a name that has both appears twice,
    // although Find gives the recipe for it. Emoji are not listed.
    AddFileNames(ArtFolder, names);
    for (const auto& [name, recipe] : TheLibrary().Recipes())
        names.push_back(name);
    return names;
}

} // namespace Korvel::Engine::ArtLibrary
