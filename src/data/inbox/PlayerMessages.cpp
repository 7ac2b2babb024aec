#include "data/inbox/PlayerMessages.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "data/network/NetworkManager.h"
#include "data/rewards/PendingClaims.h"
#include "framework/core/Debugger.h"
#include "framework/json/JsonText.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

struct PlayerMessages::Reading {
    /// Handed over once: the inbox changes them as the player reads and claims.
    mutable MessageList Messages;
    mutable bool IsTaken = false;
    /// What is said of the messages that are left out, on the game's thread.
    std::vector<std::string> LeftOut;
    std::string Kept;
    /// Why the text could not be read, if it could not.
    std::optional<std::string> Error;
};

namespace {

/// The backend finds a message that is claimed by its ID. Where two messages share one, it cannot tell which is meant,
/// so neither can be claimed, and a claim of all leaves them out rather than fail for the others.
void MarkSharedIDs(const MessageList& messages) {
    std::unordered_map<std::string_view, int> uses;
    for (const auto& message : messages)
        ++uses[message->ID];
    for (const auto& message : messages)
        message->SetIDShared(uses[message->ID] > 1);
}

} // namespace

std::shared_ptr<const PlayerMessages::Reading> PlayerMessages::Read(std::string_view json) {
    // The text is read once: an inbox of thousands of messages is megabytes of it. A title or a body is cut to what
    // its label could show, and the rest of it is not kept.
    auto read = std::make_shared<Reading>();
    try {
        const Json list = json.empty() ? Json() : JsonText::Parse(json, {{"Title", "Body"}, ShownBytes}, &read->Kept);
        if (list.is_null())
            return read;
        if (!list.is_array())
            throw JsonError("The messages are no list");
        // One bad message must not hide the others.
        for (const Json& entry : list) {
            const auto text = [&entry] { return JsonText::Write(entry).substr(0, 200); };
            try {
                if (auto message = MessageData::FromTree(entry)) {
                    read->Messages.push_back(std::move(message));
                    continue;
                }
                read->LeftOut.push_back("A message that is no record is left out: " + text());
            } catch (const std::exception& error) {
                read->LeftOut.push_back(fmt::format("A message is left out: {}: {}", error.what(), text()));
            }
        }
    } catch (const JsonError& error) {
        read->Messages.clear();
        read->LeftOut.clear();
        read->Error = error.what();
    }
    return read;
}

MessageList PlayerMessages::Parse(std::string_view json, std::string* kept) {
    const auto read = Read(json);
    MessageList messages = Parse(*read);
    if (kept)
        *kept = read->Kept;
    return messages;
}

MessageList PlayerMessages::Parse(const Reading& read) {
    if (read.Error)
        throw JsonError(*read.Error);
    for (const std::string& leftOut : read.LeftOut)
        Debugger::LogWarning(leftOut);
    read.IsTaken = true;
    return std::move(read.Messages);
}

void PlayerMessages::Initialize(std::string_view json, const Reading* read) {
    // A poll mostly brings the list that the one before brought, which is megabytes to read for thousands of messages.
    if (json == _json) {
        LeaveOutExpiredClaims(_datas);
        return;
    }
    // A reading is taken once; the list it gave may have changed since.
    if (read && read->IsTaken)
        read = nullptr;
    const std::shared_ptr<const Reading> own = read ? nullptr : Read(json);
    if (!read)
        read = own.get();
    MessageList parsed = Parse(*read);
    const std::string& cut = read->Kept;
    MarkSharedIDs(parsed);
    _claimed.clear();
    for (const auto& message : parsed) {
        if (message->IsClaimed())
            _claimed.insert(message->ID);
    }
    LeaveOutExpiredClaims(parsed);
    for (const auto& message : _datas)
        message->Changed.Unsubscribe(this);
    _datas = std::move(parsed);
    for (const auto& message : _datas)
        message->Changed.Subscribe(this, &PlayerMessages::Message_Changed);
    _json = std::string(json);
    _kept = cut.empty() ? std::string(json) : cut;
}

void PlayerMessages::LeaveOutExpiredClaims(MessageList& messages) {
    // The backend lists a claimed message for a while after it has expired, which is only news to a claim that a
    // kill cut short: the inbox has nothing more to show of it.
    std::erase_if(messages, [this](const auto& message) {
        const bool isLeftOut = message->IsClaimed() && message->IsExpired();
        if (isLeftOut)
            message->Changed.Unsubscribe(this);
        return isLeftOut;
    });
}

void PlayerMessages::SettleClaims() const {
    PendingClaims::Settle(ClaimKind::Messages, [this](const PendingClaim& claim) -> std::optional<bool> {
        return std::ranges::all_of(claim.Keys, [this](const std::string& id) { return _claimed.contains(id); });
    });
}

void PlayerMessages::Update(std::function<void(bool)> callback) {
    if (!callback)
        callback = [](bool) {};
    if (!NetworkManager::IsConnected())
        return callback(true);
    NetworkManager::Current()->GetMessages(WhileAlive(this, [this, callback](const auto& response) {
        if (response.HasErrors())
            return callback(false);
        try {
            Initialize(response.Result);
        } catch (const std::exception& error) {
            // The list stays as it was, and the claims that a kill cut short wait for a fetch that can be read.
            Debugger::LogWarning(fmt::format("The inbox's answer is left out: {}", error.what()));
            return callback(false);
        }
        SettleClaims();
        Publish({_datas});
        callback(true);
    }));
}

void PlayerMessages::ChangeTogether(const std::function<void()>& change) {
    struct Depth {
        explicit Depth(int& depth) : Count(++depth) {}
        ~Depth() { --Count; }
        int& Count;
    };
    {
        const Depth depth(_togetherDepth);
        change();
    }
    if (_togetherDepth == 0 && std::exchange(_hasChangedTogether, false))
        Publish({_datas});
}

void PlayerMessages::Message_Changed() {
    // The list is no longer what its text says, and the same text from the backend is news again.
    _json.reset();
    if (_togetherDepth > 0)
        _hasChangedTogether = true;
    else
        Publish({_datas});
}

int PlayerMessages::NonInteractionCount() const {
    const auto waits = [](const auto& message) { return !message->IsSettled(); };
    return static_cast<int>(std::ranges::count_if(_datas, waits));
}

} // namespace Korvel::Merge
