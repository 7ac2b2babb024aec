#include "backend/Inbox.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/Profile.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Korvel::Backend::Inbox {

namespace {

constexpr std::int64_t DefaultLifetime = 14 * 24 * Hour;
/// How long a claimed message is still listed once it has expired. A device that was killed between the claim and its
/// payment learns from the list at its next start whether the claim was carried out.
constexpr std::int64_t ClaimedAfterExpiry = 30 * 24 * Hour;

/// The messages of the account read last, for as long as nothing has written its shelf: an inbox of thousands of
/// messages is megabytes to read again at every poll. Each is an object, under its key and in the order of the keys.
struct Kept {
    std::string Account;
    std::uint64_t Version = 0;
    std::vector<std::pair<std::string, Json>> Messages;
    std::unordered_map<std::string, std::size_t> Places;
    /// The place of each message by the ID that the list gives the game, or `Shared` where several have one ID.
    std::unordered_map<std::string, std::size_t> ById;
    /// The keys of those that cannot be read.
    std::unordered_set<std::string> LeftOut;
    /// The last list that a poll answered, and what it was made of.
    std::optional<Json> Answer;
    std::string Language;
    std::vector<std::size_t> Listed;
};
Static<Kept> kept;

/// The place of an ID that several messages share, since a claim of it could be for either.
constexpr std::size_t Shared = static_cast<std::size_t>(-1);

/// The ID by which the list gives a message to the game, read as the game reads it.
std::string IdOf(const Json& message) {
    const auto id = message.find("ID");
    if (id == message.end() || id->is_null())
        return "";
    return id->is_string() ? id->get<std::string>() : ToText(*id);
}

void Place(Kept& read, const std::string& key, Json message) {
    const std::size_t place = read.Messages.size();
    read.Places.emplace(key, place);
    if (auto [found, isNew] = read.ById.emplace(IdOf(message), place); !isNew)
        found->second = Shared;
    read.Messages.emplace_back(key, std::move(message));
}

bool IsKept(Account& account) {
    return kept->Account == account.Id() && kept->Version == account.GetStore().Version(Shelf::Messages);
}

const Kept& Read(Account& account) {
    if (IsKept(account))
        return *kept;
    Kept read{.Account = account.Id(), .Version = account.GetStore().Version(Shelf::Messages)};
    const Json stored = account.GetAll(Shelf::Messages);
    for (const auto& [key, text] : stored.items()) {
        // One message that cannot be read costs the player no other.
        std::optional<Json> message = ReadStored(text.get<std::string>(), "message " + key);
        if (message && !message->is_object())
            Log::Warning(fmt::format("The account file's message {} is no object, and is left out", key));
        if (!message || !message->is_object()) {
            read.LeftOut.insert(key);
            continue;
        }
        Place(read, key, std::move(*message));
    }
    *kept = std::move(read);
    return *kept;
}

/// A member of a message, or null.
Json MemberOf(const Json& message, const char* key) {
    const auto found = message.find(key);
    return found != message.end() ? *found : Json();
}

/// The places of the messages that expire after `now`, and of the claimed ones that expire after `claimedSince`.
std::vector<std::size_t> Expiring(const Kept& read, const std::string& now, const std::string& claimedSince) {
    std::vector<std::size_t> listed;
    for (std::size_t place = 0; place < read.Messages.size(); ++place) {
        const Json& message = read.Messages[place].second;
        const bool isClaimed = MemberOf(message, "IsClaimed") == true;
        if (MemberOf(message, "Expiration") > Json(isClaimed ? claimedSince : now))
            listed.push_back(place);
    }
    return listed;
}

/// The unexpired messages, and those claimed that expired not long ago.
std::vector<std::size_t> Listed(const Kept& read) {
    const std::int64_t now = Now();
    return Expiring(read, ToDateText(now), ToDateText(now - ClaimedAfterExpiry));
}

/// The place of the message that the game names by the ID that the list gave it. The backend keeps each under its ID,
/// but a file edited by hand may hold one under another key, which must cost no claim of the others.
std::size_t Find(const Kept& read, const std::string& id) {
    const auto found = read.ById.find(id);
    if (found == read.ById.end())
        throw RequestError("There is no message " + id);
    if (found->second != Shared)
        return found->second;
    // The game can only mean one that its list gave it, such as the new one of a long expired one that has its ID.
    std::optional<std::size_t> meant;
    for (const std::size_t place : Listed(read)) {
        if (IdOf(read.Messages[place].second) != id)
            continue;
        if (meant)
            throw RequestError("Several messages have the ID " + id);
        meant = place;
    }
    if (!meant)
        throw RequestError("Several messages have the ID " + id);
    return *meant;
}

/// A message as the account file holds it, under its key.
std::pair<std::string, Json> Load(Account& account, const std::string& id) {
    const Kept& read = Read(account);
    return read.Messages[Find(read, id)];
}

/// Writes a message back under its key.
void Save(Account& account, const std::string& key, Json message) {
    const bool wasKept = IsKept(account);
    account.Set(Shelf::Messages, key, ToText(message));
    if (!wasKept)
        return;
    // The kept messages follow what is written, and a transaction that is taken back has them read again.
    kept->Answer.reset();
    if (const auto place = kept->Places.find(key); place != kept->Places.end()) {
        if (IdOf(kept->Messages[place->second].second) != IdOf(message))
            return;
        kept->Messages[place->second].second = std::move(message);
    } else if (kept->LeftOut.contains(key)) {
        // It takes the place of one that could not be read, among the others.
        return;
    } else {
        Place(*kept, key, std::move(message));
    }
    kept->Version = account.GetStore().Version(Shelf::Messages);
}

void MarkRead(Account& account, std::pair<std::string, Json> stored) {
    stored.second["IsRead"] = true;
    Save(account, stored.first, std::move(stored.second));
}

void Claim(Account& account, const std::string& id) {
    std::pair<std::string, Json> stored = Load(account, id);
    if (stored.second["IsClaimed"] == true)
        throw RequestError("The message " + id + " has been claimed already");
    stored.second["IsClaimed"] = true;
    MarkRead(account, std::move(stored));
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
               {"Expiration", ToDateText(Now() + DefaultLifetime)},
               {"Rewards", Json::array()},
               {"Rule", {{"Type", 0}}}};
    whole.update(message);
    if (!whole["Expiration"].is_string() || !whole["Rewards"].is_array() || !whole["Rule"].contains("Type"))
        throw RequestError("A message needs an expiration date, a list of rewards and a rule with a type");
    Save(account, whole.at("ID"), whole);
}

void DeliverWelcome(Account& account) {
    Deliver(account, Assets::ReadJson("backend/Welcome.json"));
}

Json GetMessages(Account& account, const Json&) {
    const std::string language = account.Get(Shelf::Profile, Profile::Language).value_or("en");
    const Kept& read = Read(account);
    std::vector<std::size_t> listed = Listed(read);
    if (read.Answer && read.Language == language && read.Listed == listed)
        return *read.Answer;
    Json messages = Json::array();
    for (const std::size_t place : listed) {
        Json message = read.Messages[place].second;
        Translate(message, language);
        messages.push_back(std::move(message));
    }
    kept->Answer = ToText(messages);
    kept->Language = language;
    kept->Listed = std::move(listed);
    return *kept->Answer;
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
    // A player may claim thousands at once, so the messages are read in one go, changed where they are kept, and each
    // changed one is written once, under the key it was read from. Until it is all written, what is kept is not what the
    // shelf holds.
    Read(account);
    kept->Version = 0;
    std::vector<bool> isChanged(kept->Messages.size());
    // One that cannot be read is not listed either, and stops no claim of the others.
    for (const std::string& id : parameters.at("IDs").get<std::vector<std::string>>()) {
        const std::size_t place = Find(*kept, id);
        Json& message = kept->Messages[place].second;
        if (message["IsClaimed"] == true)
            throw RequestError("The message " + id + " has been claimed already");
        message["IsClaimed"] = true;
        message["IsRead"] = true;
        isChanged[place] = true;
    }
    const Json now = ToDateText(Now());
    for (std::size_t place = 0; place < kept->Messages.size(); ++place) {
        Json& message = kept->Messages[place].second;
        if (MemberOf(message, "Expiration") > now && MemberOf(message, "IsRead") != true) {
            message["IsRead"] = true;
            isChanged[place] = true;
        }
    }
    for (std::size_t place = 0; place < kept->Messages.size(); ++place) {
        if (isChanged[place])
            account.Set(Shelf::Messages, kept->Messages[place].first, ToText(kept->Messages[place].second));
    }
    kept->Version = account.GetStore().Version(Shelf::Messages);
    kept->Answer.reset();
    return nullptr;
}

} // namespace Korvel::Backend::Inbox
