#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Reward;
struct MessageRule;

/// One message of the inbox.
class MessageData : public Record {
public:
    /// Throws JsonError. A reward of a kind that the game does not know makes a message that cannot be claimed.
    static std::shared_ptr<MessageData> FromJson(std::string_view json);
    /// The same from a tree, as the inbox reads each message of its list.
    static std::shared_ptr<MessageData> FromTree(const Json& tree);

    bool IsRead() const { return _isRead; }
    void SetRead(bool isRead);
    bool IsClaimed() const { return _isClaimed; }
    void SetClaimed(bool isClaimed);
    /// Nothing is left for the player to do with it.
    bool IsSettled() const { return _isRead && _isClaimed; }
    /// Whether its rule, if it has one, lets it be claimed, and each of its rewards can be paid as it stands.
    bool IsAllowed() const;
    /// Another message of the list has its ID, so that a claim, which names the message by its ID, could be for either.
    void SetIDShared(bool isShared) { _isIDShared = isShared; }
    /// 0 once it has expired, and for an expiration that is no date.
    float SecondsLeft() const;
    /// Its expiration is a date, and has passed.
    bool IsExpired() const;

    const FieldTable& Fields() const override;

    /// Raised when one of the two flags changes.
    Event<> Changed;

    std::string ID;
    std::string Title;
    std::string Body;
    std::string Expiration;
    std::vector<std::shared_ptr<Reward>> Rewards;
    std::shared_ptr<MessageRule> Rule;

private:
    bool _isRead = false;
    bool _isClaimed = false;
    bool _hasUnknownReward = false;
    bool _isIDShared = false;
};

} // namespace Korvel::Merge
