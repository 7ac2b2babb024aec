/*
 * Lets a script print, set and check stored preferences, and check the last address opened. A
 * check takes the stored text as JSON where it parses, follows a pointer into it and compares what
 * lies there with the rest of the line. The preference commands ask the driver for the game first,
 * which throws once the game has quit.
 */
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/Commands.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace Korvel::Drive {

namespace {

/// A record can be named by its class alone.
std::string StoredText(Driver& driver, const std::string& key) {
    driver.Game();
    for (const std::string& name : {key, "KorvelMerge" + key}) {
        if (Preferences::HasKey(name))
            return Preferences::GetString(name);
    }
    return "absent";
}

Json ValueOf(const std::string& text) {
    // Without exceptions, text that is no JSON gives a discarded value and is then kept as a JSON
    // string: 12 becomes a number, Pip stays text.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

/// Several records keep JSON inside a text, and the pointer leads on into that.
Json Follow(Json value, const std::string& pointer) {
    for (const auto part : std::views::split(pointer, '/')) {
        // The slash that begins /a/b leaves an empty first part.
        if (part.empty())
            continue;
        if (value.is_string())
            value = ValueOf(value);
        const Json::json_pointer step("/" + std::string(part.begin(), part.end()));
        // The same word that a missing key gives, so a script can expect it for either.
        if (!value.contains(step))
            return "absent";
        value = Json(value[step]);
    }
    return value;
}

void ExpectPreference(Driver& driver, Arguments& arguments) {
    const Json stored = ValueOf(StoredText(driver, arguments.Word()));
    const Json actual = Follow(stored, arguments.Word());
    const std::string expected = arguments.Rest();
    // Either reading may match: for an expected 5, the number 5 meets the first and the text "5"
    // the second.
    if (actual != ValueOf(expected) && actual != expected)
        throw ScriptError("the value is " + actual.dump());
}

void SetPreference(Driver& driver, Arguments& arguments) {
    driver.Game();
    const std::string key = arguments.Word();
    Preferences::SetString(key, arguments.Rest());
    Preferences::Commit();
}

void PrintPreference(Driver& driver, Arguments& arguments) {
    fmt::print("{}\n", StoredText(driver, arguments.Word()));
}

// Only the newest address is compared, and only its start.
void ExpectOpened(Driver&, Arguments& arguments) {
    const std::string start = arguments.Rest();
    if (Device::OpenedAddresses().empty())
        throw ScriptError("nothing has been opened");
    if (!Device::OpenedAddresses().back().starts_with(start))
        throw ScriptError("the last address opened is " + Device::OpenedAddresses().back());
}

} // namespace

Commands PreferenceCommands() {
    return {
        {"print pref", PrintPreference},
        {"set pref", SetPreference},
        {"expect pref", ExpectPreference},
        {"expect opened", ExpectOpened},
    };
}

} // namespace Korvel::Drive
