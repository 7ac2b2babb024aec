#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/counters/Subscriber.h"
#include "data/inbox/MessageData.h"

namespace Korvel::Merge {

using MessageList = std::vector<std::shared_ptr<MessageData>>;

struct InboxSubscriberData {
    MessageList Messages;
};

/// The inbox. It publishes the whole list whenever a message changes.
class PlayerMessages : public Object, public SubscriberGeneric<InboxSubscriberData> {
public:
    /// How much of a message's title or body is read: the first bytes, far more than the row or the message popup
    /// can show (some fifty lines), and an ellipsis where there was more.
    static constexpr std::size_t ShownBytes = 16 * 1024;

    /// The messages of a list, without those that cannot be read, which are logged. Throws JsonError for a text that
    /// is no list. Where a title or a body has been cut, `kept` is set to the list's text with it cut.
    static MessageList Parse(std::string_view json, std::string* kept = nullptr);

    /// The first part of reading a list's text: its messages, what is to be said of those left out, and the text with
    /// its titles and bodies cut where any was. It touches nothing shared, so that it may be done away from the game's
    /// thread. Its messages are handed over once; a second `Initialize` with it reads the text again.
    struct Reading;
    static std::shared_ptr<const Reading> Read(std::string_view json);

    /// Throws, and keeps the list, if the text is no list. Claimed messages that have expired are left out. `read`, if
    /// given, is the reading of this very text.
    void Initialize(std::string_view json, const Reading* read = nullptr);
    /// Pays the claims that were cut short if the list, which must be the backend's, has their messages claimed.
    void SettleClaims() const;
    /// Fetches the messages again, and tells whether the list is up to date.
    void Update(std::function<void(bool)> callback);

    /// Runs a change of many messages, after which the list is published once rather than once for each change.
    void ChangeTogether(const std::function<void()>& change);

    const MessageList& Get() const { return _datas; }
    /// The text of the list that was read last, with what its messages do not show cut away: what the device keeps of
    /// it, which reads as that list.
    const std::string& KeptText() const { return _kept; }
    int Count() const { return static_cast<int>(_datas.size()); }
    /// The messages that are unread or unclaimed.
    int NonInteractionCount() const;

private:
    static MessageList Parse(const Reading& read);
    void LeaveOutExpiredClaims(MessageList& messages);
    void Message_Changed();

    /// The text that the list was read from, while no message has changed since.
    std::optional<std::string> _json = "";
    std::string _kept;
    MessageList _datas;
    /// How many changes together are running, and whether a message has changed in them.
    int _togetherDepth = 0;
    bool _hasChangedTogether = false;
    /// The messages that the backend's list shows as claimed, those that have expired too.
    std::set<std::string> _claimed;
};

} // namespace Korvel::Merge
