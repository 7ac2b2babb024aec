#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/CompositeFormat.h"

/// The game's texts, from assets/strings/<language>/<table>/<feature>.json. The files of a table are read together on
/// its first use. An entry that the selected language lacks is taken from English.
namespace Korvel::Engine::StringTables {

/// Starts the error that is logged for a required entry that no table has.
inline constexpr std::string_view MissingPrefix = "Missing string";

/// A two-letter code, "en" at first. It also decides the forms of the characters that several scripts share.
const std::string& Language();
void SetLanguage(std::string code);

/// An entry that may be absent.
std::optional<std::string> Find(std::string_view table, std::string_view key);

/// An entry that ought to exist. If it does not, the result is empty and an error is logged, once.
std::string Get(std::string_view table, std::string_view key);

/// A required entry, used as a composite format.
template <class... Arguments>
std::string Format(std::string_view table, std::string_view key, const Arguments&... arguments) {
    return FormatComposite(Get(table, key), arguments...);
}

} // namespace Korvel::Engine::StringTables
