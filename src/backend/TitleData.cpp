/*
 * Serves the shipped JSON tables as text, keyed by file name without extension, from one map that
 * lives as long as the program. Text, and through it Parse, and All call Load themselves, so no
 * caller has to load first.
 */
#include "backend/TitleData.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/JsonParser.h"
#include "engine/core/Statics.h"

namespace Korvel::Backend::TitleData {

namespace {

Static<std::map<std::string, std::string>> tables;

} // namespace

void Load() {
    // A filled map is the mark of having loaded.
    if (!tables->empty())
        return;
    for (const std::filesystem::path file : Assets::List("tables")) {
        if (file.extension() == ".json")
            tables->emplace(file.stem(), Assets::ReadJson(file.string()).dump());
    }
}

const std::string& Text(const std::string& key) {
    Load();
    if (!tables->contains(key))
        throw AssetError("The asset tables/" + key + ".json is missing");
    // The reference points into the map, so it stays good while the entry does.
    return tables->at(key);
}

Json Parse(const std::string& key) {
    return JsonParser::Parse(Text(key));
}

Json All() {
    Load();
    return {{"Title", *tables}, {"InternalTitle", Json::object()}};
}

} // namespace Korvel::Backend::TitleData
