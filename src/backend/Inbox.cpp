#include "backend/Inbox.h"

#include <set>
#include <unordered_map>
#include <vector>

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

/// A message as the account file holds it, under its key.
struct Stored {
    std::string Key;
    Json Message;
};

/// The ID by which the list gives a message to the game, read as the game reads it.
std::string IdOf(const Json& message) {
    const auto id = message.find("ID");
    if (id == message.end() || id->is_null())
        return "";
    return id->is_string() ? id->get<std::string>() : ToText(*id);
}

/// Every message of the account that can be read. One that cannot is not listed either, and stops no claim of others.
std::vector<Stored> LoadAll(const Account& account) {
    std::vector<Stored> messages;
    const Json stored = account.GetAll(Shelf::Messages);
    for (const auto& [key, text] : stored.items()) {
        std::optional<Json> read = ReadStored(text.get<std::string>(), "message " + key);
        if (read && read->is_object())
            messages.push_back({key, std::move(*read)});
    }
    return messages;
}

/// Finds the messages that the game names by the IDs that the list gave them. The backend keeps each under its ID, but
/// a file edited by hand may hold one under another key, which must cost no claim of the others.
class Finder {
public:
    explicit Finder(std::vector<Stored>& messages) {
        for (Stored& message : messages) {
            auto [found, isNew] = _byId.emplace(IdOf(message.Message), &message);
            if (!isNew)
                found->second = nullptr;
        }
    }

    Stored& operator()(const std::string& id) const {
        const auto found = _byId.find(id);
        if (found == _byId.end())
            throw RequestError("There is no message " + id);
        if (!found->second)
            throw RequestError("Several messages have the ID " + id);
        return *found->second;
    }

private:
    /// None for an ID that several messages share, since a claim of it could be for either.
    std::unordered_map<std::string, Stored*> _byId;
};

Stored Load(const Account& account, const std::string& id) {
    if (const auto text = account.Get(Shelf::Messages, id)) {
        Json message = JsonParser::Parse(*text);
        if (IdOf(message) == id)
            return {id, std::move(message)};
    }
    std::vector<Stored> messages = LoadAll(account);
    return std::move(Finder(messages)(id));
}

void Save(Account& account, const Stored& stored) {
    account.Set(Shelf::Messages, stored.Key, ToText(stored.Message));
}

void MarkRead(Account& account, Stored stored) {
    stored.Message["IsRead"] = true;
    Save(account, stored);
}

void Claim(Account& account, const std::string& id) {
    Stored stored = Load(account, id);
    if (stored.Message["IsClaimed"] == true)
        throw RequestError("The message " + id + " has been claimed already");
    stored.Message["IsClaimed"] = true;
    MarkRead(account, std::move(stored));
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
    Save(account, {whole.at("ID"), whole});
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
    std::vector<Stored> messages = LoadAll(account);
    const Finder find(messages);
    std::set<Stored*> changed;
    for (const std::string& id : parameters.at("IDs").get<std::vector<std::string>>()) {
        Stored& stored = find(id);
        Json& message = stored.Message;
        if (message["IsClaimed"] == true)
            throw RequestError("The message " + id + " has been claimed already");
        message["IsClaimed"] = true;
        message["IsRead"] = true;
        changed.insert(&stored);
    }
    const std::string now = ToDateText(Time::UtcMilliseconds());
    for (Stored& stored : messages) {
        if (stored.Message["Expiration"] > now && stored.Message["IsRead"] != true) {
            stored.Message["IsRead"] = true;
            changed.insert(&stored);
        }
    }
    for (const Stored* stored : changed)
        Save(account, *stored);
    return nullptr;
}

} // namespace Korvel::Backend::Inbox
