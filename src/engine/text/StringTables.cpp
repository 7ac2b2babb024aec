/*
 * Looks texts up in JSON tables that are read on first use and then kept, one for each language
 * and table name. A lookup tries the selected language and then English, so both tables may be
 * read for one key, and switching back to a language reads nothing again.
 */
#include "engine/text/StringTables.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine::StringTables {

namespace {

constexpr std::string_view BaseLanguage = "en";

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string Language{BaseLanguage};
    std::map<std::string, Table> TablesByFolder;
    std::set<std::string> Reported;
};

Static<State> state;

Table Read(const std::string& folder) {
    Table table;
    for (const std::string& file : Assets::List(folder)) {
        if (!file.ends_with(".json"))
            continue;
        const Json entries = Assets::ReadJson(file);
        for (const auto& [key, text] : entries.items()) {
            // Walking the items of an array works too, with indices as keys, so the object check
            // is what rejects a list of strings.
            if (!entries.is_object() || !text.is_string())
                throw AssetError(fmt::format("The asset {} is malformed: \"{}\" has no text", file, key));
            // A key that two files of the folder share keeps the text of the file listed last.
            table[key] = text.get<std::string>();
        }
    }
    return table;
}

const Table& TableOf(std::string_view language, std::string_view name) {
    const std::string folder = fmt::format("strings/{}/{}", language, name);
    auto table = state->TablesByFolder.find(folder);
    // A read that throws stores nothing, so the next lookup tries again. References to tables stay
    // good as others are added.
    if (table == state->TablesByFolder.end())
        table = state->TablesByFolder.emplace(folder, Read(folder)).first;
    return table->second;
}

} // namespace

const std::string& Language() {
    return state->Language;
}

void SetLanguage(std::string code) {
    state->Language = std::move(code);
}

std::optional<std::string> Find(std::string_view table, std::string_view key) {
    for (const std::string_view language : {std::string_view(Language()), BaseLanguage}) {
        const Table& entries = TableOf(language, table);
        if (const auto entry = entries.find(key); entry != entries.end())
            return entry->second;
    }
    return std::nullopt;
}

std::string Get(std::string_view table, std::string_view key) {
    if (std::optional<std::string> text = Find(table, key))
        return std::move(*text);
    // The message names no language, so a missing entry is logged once even if the language
    // changes.
    std::string message = fmt::format("{} \"{}\" in the table \"{}\"", MissingPrefix, key, table);
    if (state->Reported.insert(message).second)
        Log::Error(std::move(message));
    return {};
}

} // namespace Korvel::Engine::StringTables
