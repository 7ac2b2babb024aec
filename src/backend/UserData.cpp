/*
 * Keeps the player's records as texts on the account's shelves and builds the documents that go in
 * and out. Merge splits an incoming object by key: statistics and events are parsed and merged by
 * their own rules, and the rest is stored as it came. GetAccountDetails goes the other way, laying
 * stored texts over a new player's defaults and adding statistics, events and messages. Merge and
 * Reset raise the data version after their writes.
 */
#include "backend/UserData.h"

#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/Inbox.h"
#include "backend/Profile.h"
#include "backend/TimedEvents.h"
#include "backend/TitleData.h"
#include "engine/core/JsonParser.h"

namespace Korvel::Backend::UserData {

namespace {

void MergeStatistics(Account& account, const Json& statistics) {
    for (const auto& [name, value] : statistics.items()) {
        if (!value.is_number_integer())
            throw RequestError("The statistic " + name + " is not an integer");
        account.Set(Shelf::Statistics, name, ToText(value));
        // Experience is held twice, as a statistic and on the account itself, so both are set
        // together.
        if (name == "XP")
            account.SetExperience(value);
    }
}

Json Statistics(const Account& account) {
    const Json stored = account.GetAll(Shelf::Statistics);
    // A stored "Level" replaces this 1. A statistic that cannot be read is left out, so the level
    // then stays 1.
    Json statistics{{"Level", 1}};
    for (const auto& [name, value] : stored.items()) {
        if (std::optional<Json> number = ReadStored(value.get<std::string>(), "statistic " + name))
            statistics[name] = std::move(*number);
    }
    return statistics;
}

/// What an account reads as under each key that it has never saved.
Json NewPlayerTexts() {
    const Json slots = TitleData::Parse("Inventory");
    // Counts the null entries of the table: with two nulls among five slots, a new player's
    // inventory reads as [null,null].
    const auto freeSlots = static_cast<std::size_t>(std::count(slots.begin(), slots.end(), Json()));
    return {{"Map", R"({"Quests":[0],"EQuests":[],"Introduction":false,"MapIndex":0})"},
            {"Inventory", ToText(Json(freeSlots, nullptr))},
            {"Currencies", TitleData::Text("Currencies")}};
}

} // namespace

void Merge(Account& account, const Json& document) {
    for (const auto& [key, value] : document.items()) {
        const std::string text = value;
        if (key == "Statistics")
            MergeStatistics(account, ParseObject(text, key));
        else if (key == "Events")
            TimedEvents::Merge(account, ParseObject(text, key));
        else
            account.Set(Shelf::Data, key, text);
    }
    account.RaiseDataVersion();
}

Json SaveUserData(Account& account, const Json& parameters) {
    // A suspect account gets only this flag back. Nothing is merged and the data version stays as
    // it was.
    if (account.Get(Shelf::Profile, Profile::Suspect))
        return {{"Suspect", true}};
    Merge(account, ParseObject(parameters.at("Data").get<std::string>(), "Data"));
    return {{"DataVersion", account.DataVersion()}};
}

Json GetAccountDetails(Account& account, const Json& parameters) {
    Json details = NewPlayerTexts();
    details.update(account.GetAll(Shelf::Data));
    for (const char* key : {"Currencies", "Tools", "Map", "Store"}) {
        if (!details.contains(key))
            continue;
        // These keys go out as objects, while the others stay texts. A text that does not hold an
        // object is left as it is.
        if (Json object = JsonParser::ParseOrDiscard(details[key].get<std::string>()); object.is_object())
            details[key] = std::move(object);
    }
    details["Statistics"] = Statistics(account);
    details.update(GetEventsAndMessages(account, parameters));
    return details;
}

Json GetEventsAndMessages(Account& account, const Json& parameters) {
    return {{"Events", TimedEvents::Offered(account)}, {"Messages", Inbox::GetMessages(account, parameters)}};
}

Json Reset(Account& account, const Json&) {
    for (const char* shelf : {Shelf::Data, Shelf::Statistics, Shelf::Events})
        account.Clear(shelf);
    // Experience is also kept outside the cleared shelves, so it needs its own reset.
    account.SetExperience(0);
    account.RaiseDataVersion();
    return nullptr;
}

} // namespace Korvel::Backend::UserData
