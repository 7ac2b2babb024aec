/*
 * Changes the account of one device on behalf of the people who run the game. Each public method
 * hands its change as a lambda to Edit, which looks the account up by device and runs the change
 * inside a backend transaction. JSON arguments are parsed within the lambda, so malformed text
 * throws there before the lambda has written anything.
 */
#include "backend/Operator.h"

#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/EmbeddedBackend.h"
#include "backend/Inbox.h"
#include "backend/Profile.h"
#include "backend/UserData.h"
#include "engine/core/JsonParser.h"

namespace Korvel::Backend {

void Operator::Tag(const std::string& tag) {
    Edit([&](Account& account) { account.Set(Shelf::Tags, tag, ""); });
}

void Operator::Ban() {
    Edit([](Account& account) { account.Set(Shelf::Profile, Profile::Banned, ""); });
}

void Operator::Suspect() {
    Edit([](Account& account) { account.Set(Shelf::Profile, Profile::Suspect, ""); });
}

// The settings are stored as one text, so it is read, changed in one member and written back
// whole, starting from {} if there is none.
void Operator::SetSetting(const std::string& key, const std::string& json) {
    Edit([&](Account& account) {
        Json settings = JsonParser::Parse(account.Get(Shelf::ReadOnly, "Settings").value_or("{}"));
        settings[key] = JsonParser::Parse(json);
        account.Set(Shelf::ReadOnly, "Settings", ToText(settings));
    });
}

void Operator::SetData(const std::string& key, const std::string& json) {
    Edit([&](Account& account) { UserData::Merge(account, {{key, ToText(JsonParser::Parse(json))}}); });
}

void Operator::SendMessage(const std::string& json) {
    Edit([&](Account& account) { Inbox::Deliver(account, ParseObject(json, "The message")); });
}

void Operator::Edit(const std::function<void(Account&)>& edit) {
    _backend.Transact([&] {
        Account account = _backend.AccountOf(_deviceId);
        edit(account);
    });
}

} // namespace Korvel::Backend
