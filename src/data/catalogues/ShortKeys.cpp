/*
 * Translates between member names and short keys in both directions. The first use loads the asset
 * and builds the reverse map from it, so no separate initialization is needed. Lookups that find
 * nothing return an empty optional, which ToShort and ToID replace with the text they were given.
 */
#include "data/catalogues/ShortKeys.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

using KeyMap = OrderedMap<std::string, std::string>;

struct State {
    // Keys is declared first and so is filled before the body runs, which turns each pair round
    // for KeyToIDs.
    State() : Keys(Catalogue::Load<ShortKeys>("ShortKeys")->Datas) {
        for (const auto& [name, key] : Keys)
            KeyToIDs.Add(key, name);
    }

    KeyMap Keys;
    KeyMap KeyToIDs;
};
Static<State> state;

std::optional<std::string> Lookup(const KeyMap& map, const std::string& text) {
    const std::string* found = map.Find(text);
    return found ? std::optional(*found) : std::nullopt;
}

} // namespace

std::string ShortKeysManager::ToShort(const std::string& name) {
    return TryGetKey(name).value_or(name);
}

std::string ShortKeysManager::ToID(const std::string& key) {
    return TryGetID(key).value_or(key);
}

std::optional<std::string> ShortKeysManager::TryGetKey(const std::string& name) {
    return Lookup(state->Keys, name);
}

std::optional<std::string> ShortKeysManager::TryGetID(const std::string& key) {
    return Lookup(state->KeyToIDs, key);
}

const KeyMap& ShortKeysManager::Items() {
    return state->Keys;
}

} // namespace Korvel::Merge
