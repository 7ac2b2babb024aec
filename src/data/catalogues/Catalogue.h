#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "framework/serialization/JsonSerializer.h"

namespace Korvel::Serialization {

/// A sprite is written as its name.
template <>
struct Codec<Sprite> {
    static void Read(const Json& json, Sprite& sprite);
    static void Write(Json& json, const Sprite& sprite, const JsonSerializerSettings&);
};

/// A colour is written "#rrggbb" or "#rrggbbaa".
template <>
struct Codec<Color> {
    static void Read(const Json& json, Color& color);
    static void Write(Json& json, const Color& color, const JsonSerializerSettings&);
};

} // namespace Korvel::Serialization

namespace Korvel::Merge {

/// The authored files in assets/catalogues, which give pictures and templates to the names that the tables use.
namespace Catalogue {

std::string PathOf(std::string_view name);

/// Throws AssetError. A catalogue that is nothing but its `Datas` is no Record, and its file is just that list or map.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    const std::string text = Assets::ReadText(PathOf(name));
    const Serialization::JsonSerializer serializer;
    auto asset = std::make_shared<T>();
    try {
        if constexpr (std::derived_from<T, Record>)
            serializer.Populate(text, *asset);
        else if (auto datas = serializer.Deserialize<decltype(T::Datas)>(text))
            asset->Datas = std::move(*datas);
    } catch (const JsonError& error) {
        throw AssetError(PathOf(name) + ": " + error.what());
    }
    return asset;
}

/// A theme's variant of a catalogue, or null if there is no theme or it has none.
template <class T>
std::shared_ptr<T> LoadThemed(std::string_view view, std::string_view name) {
    const std::string themed = std::string(view).append(name);
    return !view.empty() && Assets::Find(PathOf(themed)) ? Load<T>(themed) : nullptr;
}

/// The theme's variant if there is one, and otherwise the catalogue itself.
template <class T>
std::shared_ptr<T> LoadEither(std::string_view view, std::string_view name) {
    auto themed = LoadThemed<T>(view, name);
    return themed ? themed : Load<T>(name);
}

/// Adds a catalogue's entries to a map, refusing repeated keys, and lays those of the theme's variant over them.
/// `split` turns an entry into its key and value.
template <class T, class Map, class Split = std::identity>
void LoadInto(Map& map, std::string_view view, std::string_view name, Split split = {}) {
    const auto base = Load<T>(name);
    for (const auto& entry : base->Datas) {
        const auto& [key, value] = split(entry);
        map.Add(key, value);
    }
    if (const auto themed = LoadThemed<T>(view, name)) {
        for (const auto& entry : themed->Datas) {
            const auto& [key, value] = split(entry);
            map[key] = value;
        }
    }
}

/// The asset that a manager holds. Throws if the manager has not been initialised.
template <class T>
const T& Require(const std::shared_ptr<T>& asset, std::string_view name) {
    if (!asset)
        throw AssetError(PathOf(name) + " has not been loaded yet");
    return *asset;
}

} // namespace Catalogue

} // namespace Korvel::Merge
