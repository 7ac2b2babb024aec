/*
 * Turns the backend's sign-in answer into a new PlayerInfo. The answer holds maps of text entries,
 * and ObjectUnder parses those whose content is needed here, giving an empty object for a bad one,
 * so that it costs only its own values. ReadSettings and ReadProfile write into the info, while
 * ReadView gives back the view to be set.
 */
#include "data/network/SignInReader.h"

#include "data/network/Comparators.h"
#include "data/player/PlayerInfo.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "framework/json/JsonText.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

namespace {

/// The object under the key, or an empty one when the key is absent or its text cannot be read, which is logged.
JsonData ObjectUnder(const SignInResult::Entries& entries, const std::string& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end())
        return {};
    try {
        const JsonValue value = JsonValue::Parse(entry->second);
        if (const auto* object = value.As<std::shared_ptr<JsonMap>>())
            return JsonData(**object);
        // Valid JSON of another kind, such as a list or a number, takes the same way out as broken
        // text: it is logged and left out.
        throw JsonError("It is not an object");
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The sign-in's {} cannot be read, and is left out: {}", key, error.what()));
        return {};
    }
}

void ReadSettings(const JsonData& settings, PlayerInfo& info) {
    info.IsMaintenance = settings.GetBoolean("Maintenance").value_or(false);
    // The Delete flag counts only together with this device's identifier. Without a Device entry
    // the optional is unset and equals no string, so nothing is deleted.
    info.ForceDeleted =
        settings.GetBoolean("Delete").value_or(false) && settings.GetString("Device") == Device::UniqueIdentifier();
    // A missing Version is compared as empty text, so the comparator's answer to that decides for
    // players without the setting.
    info.ForceUpdated = Comparators::IsApplicationVersion("<", settings.GetString("Version").value_or(""));
}

/// A theme can be limited to some versions of the game by a condition such as "120|>=".
std::optional<std::string> ReadView(const JsonData& theme) {
    const std::string condition = theme.GetString("Version").value_or("");
    const std::size_t bar = condition.find('|');
    // "120|>=" has its bar at 3, so the comparator gets ">=" and "120". The test for npos has to
    // come first: npos + 1 wraps to 0, and the whole text would pass as the operator.
    const bool holds =
        bar != condition.npos && Comparators::IsApplicationVersion(condition.substr(bar + 1), condition.substr(0, bar));
    // No condition lets the theme through for all versions; one without a bar, such as "120",
    // never holds, and the view stays unset.
    return condition.empty() || holds ? theme.GetString("View") : std::nullopt;
}

void ReadProfile(const SignInResult::PlayerProfile& profile, PlayerInfo& info) {
    // A tag matches when it contains the word with the same capitals: one that ends in ".Admin"
    // counts, "admin" does not.
    const auto hasTag = [&](std::string_view word) {
        return std::ranges::any_of(profile.Tags, [&](const std::string& tag) { return tag.find(word) != tag.npos; });
    };
    info.IsAdmin = hasTag("Admin");
    info.IsTester = hasTag("Tester");
    info.ValueToDate = profile.TotalValueToDateInUSD.value_or(0);
    info.IsPurchased = info.ValueToDate != 0;
    info.PlayerProfileJSON = profile.Text;
    // Only the first location is looked at. If it is missing or empty, the country code keeps the
    // value it had.
    if (!profile.Locations.empty() && !profile.Locations.front().empty())
        info.CountryCode = profile.Locations.front();
}

} // namespace

std::shared_ptr<PlayerInfo> ReadPlayerInfo(const SignInResult& result) {
    auto info = std::make_shared<PlayerInfo>();
    info->ID = result.PlayerId;
    info->IsNewPlayer = result.NewlyCreated;
    info->DataVersion = result.DataVersion;
    info->Entity.emplace();
    info->Entity->Id = result.Entity.Id;
    info->Entity->Type = result.Entity.Type;

    info->Created = DateTime::FromUnixMilliseconds(result.Created);
    // Without a previous sign-in this one takes its place, which makes Elapsed zero.
    info->LastLogin = DateTime::FromUnixMilliseconds(result.PreviousSignInTime.value_or(result.SignInTime));
    info->Elapsed = DateTime::FromUnixMilliseconds(result.SignInTime) - info->LastLogin;
    // Counts up to the last login, not to now: created on day 1, last here on day 4 and back on
    // day 9 gives 3, while Elapsed is 5 days.
    info->ElapsedDays = (info->LastLogin - info->Created).Days();

    info->Language = ObjectUnder(result.UserData, "Common").GetData("Pro").value_or(JsonData()).GetString("Lang");
    ReadSettings(ObjectUnder(result.ReadOnlyData, "Settings"), *info);
    // Kept as raw text, so unlike the settings it is not checked here for being readable.
    if (const auto purchases = result.ReadOnlyData.find("RealPurchases"); purchases != result.ReadOnlyData.end())
        info->Purchases = purchases->second;
    if (const auto theme = ObjectUnder(result.TitleData, "GameSettings").GetData("Template"))
        info->View = ReadView(*theme);
    if (result.Profile)
        ReadProfile(*result.Profile, *info);
    return info;
}

} // namespace Korvel::Merge
