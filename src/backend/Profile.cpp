/*
 * Keeps sign-in and purchase facts on the profile shelf and composes the answers that describe a
 * player. A sign-in reads the previous one, stores the new time and country, and only then builds
 * its result, since parts of that result read the account back. The profile text is composed in
 * one place for both the sign-in and the profile request. AddValueToDate raises the sum that both
 * of them report.
 */
#include "backend/Profile.h"

#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/TitleData.h"

namespace Korvel::Backend::Profile {

namespace {

// In hundredths, so 4.99 is kept as 499, and it goes out undivided under TotalValueToDateInUSD.
std::int64_t GetValueToDate(const Account& account) {
    return ReadInteger(account.Get(Shelf::Profile, ValueToDate), ValueToDate).value_or(0);
}

std::vector<std::string> Tags(const Account& account) {
    const Json all = account.GetAll(Shelf::Tags);
    std::vector<std::string> tags;
    for (const auto& tag : all.items())
        tags.push_back(tag.key());
    return tags;
}

std::string Text(const Account& account) {
    return ToText({{"PlayerId", account.Id()},
                   {"Created", ToDateText(account.Created())},
                   {"Country", account.Country()},
                   {"Tags", Tags(account)},
                   {"TotalValueToDateInUSD", GetValueToDate(account)}});
}

} // namespace

SignInResult SignIn(Account& account) {
    // Read before the new time overwrites it. Without an earlier sign-in the result says newly
    // created, even if the account itself is older.
    const auto previous = account.Get(Shelf::Profile, LastSignIn);
    const Sender sender = CallSender();
    account.Set(Shelf::Profile, LastSignIn, std::to_string(sender.Time));
    // Has to come before the result is built, because Text reads the country from the account.
    account.SetCountry(sender.Country);

    SignInResult result{
        .PlayerId = account.Id(),
        .NewlyCreated = !previous,
        .Entity = {account.Id(), "player"},
        .Created = account.Created(),
        .SignInTime = sender.Time,
        .DataVersion = account.DataVersion(),
        .Profile = {{.Tags = Tags(account), .TotalValueToDateInUSD = GetValueToDate(account), .Text = Text(account)}},
        .ReadOnlyData = account.GetAll(Shelf::ReadOnly).get<SignInResult::Entries>(),
        .TitleData = {{"GameSettings", TitleData::Text("GameSettings")}},
    };
    result.PreviousSignInTime = ReadInteger(previous, LastSignIn);
    if (!sender.Country.empty())
        result.Profile->Locations.push_back(sender.Country);
    if (const auto common = account.Get(Shelf::Data, "Common"))
        result.UserData["Common"] = *common;
    return result;
}

void AddValueToDate(Account& account, int hundredths) {
    // The sum tells the next sign-in whether a purchase went through, which a sum stuck at its largest could not:
    // a purchase that it cannot hold is refused rather than booked.
    const std::int64_t value = GetValueToDate(account);
    // Subtracting from the maximum keeps the test itself from overflowing: with 50 left below the
    // maximum, 50 is accepted and 51 refused. A negative amount skips the test, since the maximum
    // minus a negative would overflow.
    if (hundredths > 0 && value > std::numeric_limits<std::int64_t>::max() - hundredths)
        throw RequestError(fmt::format("The value to date, {}, cannot take {} more", value, hundredths));
    account.Set(Shelf::Profile, ValueToDate, std::to_string(value + hundredths));
}

Json GetPlayerProfile(Account& account, const Json&) {
    return {{"DisplayName", account.Get(Shelf::Profile, DisplayName).value_or("")},
            {"Avatar", account.Get(Shelf::Profile, Avatar).value_or("")},
            {"Segments", ""},
            {"Version", 1},
            {"Data", Text(account)}};
}

Json SaveAttribution(Account& account, const Json& parameters) {
    account.Set(Shelf::Attribution, parameters.at("Tag"), ToText(parameters.at("JSON")));
    return nullptr;
}

} // namespace Korvel::Backend::Profile
