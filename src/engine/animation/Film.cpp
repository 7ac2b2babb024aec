/*
 * Turns a film's JSON into plain shots and layers, which nothing here draws. Load reads each shot,
 * each shot reads its layers, and the curves come from Movement and ReadCurve.
 */
#include "engine/animation/Film.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace Korvel::Engine {

namespace {

Film::Layer ReadLayer(const Json& json) {
    // Without a size both numbers are 0, which stands for the natural size.
    const auto [width, height] = json.value("Size", std::array<float, 2>{});
    return {.Sprite = json.value("Sprite", ""),
            .Character = json.value("Character", ""),
            .Animation = json.value("Animation", "Idle"),
            .Size = {width, height},
            .Motion = Movement::Read(json),
            .Alpha = ReadCurve(json, "Alpha")};
}

Film::Shot ReadShot(const Json& json) {
    // Duration and Layers are required: at() throws without them, and Load turns that into an
    // AssetError.
    Film::Shot shot{.Duration = json.at("Duration"), .Camera = Movement::Read(json)};
    for (const Json& layer : json.at("Layers"))
        shot.Layers.push_back(ReadLayer(layer));
    return shot;
}

} // namespace

Film Film::Load(const std::string& name) {
    const std::string asset = fmt::format("films/{}.json", name);
    const Json json = Assets::ReadJson(asset);
    try {
        Film film{.Sound = json.value("Sound", ""), .Fade = json.value("Fade", 0.0f)};
        for (const Json& shot : json.at("Shots"))
            film.Shots.push_back(ReadShot(shot));
        return film;
    } catch (const Json::exception& error) {
        // Catches missing members and wrong types alike, and adds the asset's name, which the JSON
        // error does not know.
        throw AssetError(fmt::format("The asset {} is malformed: {}", asset, error.what()));
    }
}

float Film::Duration() const {
    float total = 0;
    for (const Shot& shot : Shots)
        total += shot.Duration;
    return total;
}

} // namespace Korvel::Engine
