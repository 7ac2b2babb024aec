#include "backend/Inbox.h"

#include <set>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/Profile.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParser.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Korvel::Backend::Inbox {

namespace {

constexpr std::int64_t DefaultLifetime = 14 * 24 * Hour;
/// How long a claimed message is still listed once it has expired. A device that was killed between the claim and its
/// payment learns from the list at its next start whether the claim was carried out.
constexpr std::int64_t ClaimedAfterExpiry = 30 * 24 * Hour;

Json Load(const Account& account, const std::string& id) {
    const auto text = account.Get(Shelf::Messages, id);
    if (!text)
        throw RequestError("There is no message " + id);
    return JsonParser::Parse(*text);
}

void Save(Account& account, const Json& message) {
    account.Set(Shelf::Messages, message.at("ID"), ToText(message));
}

void MarkRead(Account& account, Json message) {
    message["IsRead"] = true;
    Save(account, message);
}

void Claim(Account& account, const std::string& id) {
    Json message = Load(account, id);
    if (message["IsClaimed"] == true)
        throw RequestError("The message " + id + " has been claimed already");
    message["IsClaimed"] = true;
    MarkRead(account, std::move(message));
}

/// The messages that expire after `now`, and the claimed ones that expire after `claimedSince` when it is given.
Json Expiring(const Account& account, const std::string& now, const std::string& claimedSince = {}) {
    Json messages = Json::array();
    const Json stored = account.GetAll(Shelf::Messages);
    for (const auto& [id, text] : stored.items()) {
        // One message that cannot be read costs the player no other.
        std::optional<Json> read = ReadStored(text.get<std::string>(), "message " + id);
        if (read && !read->is_object())
            Log::Warning(fmt::format("The account file's message {} is no object, and is left out", id));
        if (!read || !read->is_object())
            continue;
        Json message = std::move(*read);
        const bool isKept = !claimedSince.empty() && message["IsClaimed"] == true;
        if (message["Expiration"] > (isKept ? claimedSince : now))
            messages.push_back(std::move(message));
    }
    return messages;
}

/// The unexpired messages, and those claimed that expired not long ago.
Json Listed(const Account& account) {
    const std::int64_t now = Time::UtcMilliseconds();
    return Expiring(account, ToDateText(now), ToDateText(now - ClaimedAfterExpiry));
}

/// A message's title and body may be written in several languages, as an object keyed by language code. The player
/// reads the one of their profile's language, or else the English one.
void Translate(Json& message, const std::string& language) {
    for (const char* field : {"Title", "Body"}) {
        Json& text = message[field];
        if (!text.is_object())
            continue;
        const auto found = text.contains(language) ? text.find(language) : text.find("en");
        text = found != text.end() ? *found : Json("");
    }
}

} // namespace

void Deliver(Account& account, const Json& message) {
    Json whole{{"ID", fmt::format("Message{}", account.GetAll(Shelf::Messages).size() + 1)},
               {"IsRead", false},
               {"IsClaimed", false},
               {"Title", ""},
               {"Body", ""},
               {"Expiration", ToDateText(Time::UtcMilliseconds() + DefaultLifetime)},
               {"Rewards", Json::array()},
               {"Rule", {{"Type", 0}}}};
    whole.update(message);
    if (!whole["Expiration"].is_string() || !whole["Rewards"].is_array() || !whole["Rule"].contains("Type"))
        throw RequestError("A message needs an expiration date, a list of rewards and a rule with a type");
    Save(account, whole);
}

void DeliverWelcome(Account& account) {
    Deliver(account, Assets::ReadJson("backend/Welcome.json"));
}

Json GetMessages(Account& account, const Json&) {
    const std::string language = account.Get(Shelf::Profile, Profile::Language).value_or("en");
    Json messages = Listed(account);
    for (Json& message : messages)
        Translate(message, language);
    return ToText(messages);
}

Json ReadMessage(Account& account, const Json& parameters) {
    MarkRead(account, Load(account, parameters.at("ID")));
    return nullptr;
}

Json ClaimMessage(Account& account, const Json& parameters) {
    Claim(account, parameters.at("ID"));
    return nullptr;
}

Json ReadAndClaimAllMessages(Account& account, const Json& parameters) {
    // A player may claim thousands at once, so the messages are read in one go and each changed one is written once.
    const Json stored = account.GetAll(Shelf::Messages);
    std::unordered_map<std::string, Json> messages;
    for (const auto& [id, text] : stored.items()) {
        // One that cannot be read is not listed either, and stops no claim of the others.
        std::optional<Json> read = ReadStored(text.get<std::string>(), "message " + id);
        if (read && read->is_object())
            messages.emplace(id, std::move(*read));
    }
    std::set<std::string> changed;
    for (const std::string& id : parameters.at("IDs").get<std::vector<std::string>>()) {
        const auto found = messages.find(id);
        if (found == messages.end())
            throw RequestError("There is no message " + id);
        Json& message = found->second;
        if (message["IsClaimed"] == true)
            throw RequestError("The message " + id + " has been claimed already");
        message["IsClaimed"] = true;
        message["IsRead"] = true;
        changed.insert(id);
    }
    const std::string now = ToDateText(Time::UtcMilliseconds());
    for (auto& [id, message] : messages) {
        if (message["Expiration"] > now && message["IsRead"] != true) {
            message["IsRead"] = true;
            changed.insert(id);
        }
    }
    for (const std::string& id : changed)
        Save(account, messages.at(id));
    return nullptr;
}

} // namespace Korvel::Backend::Inbox
