#include "data/inbox/MessageData.h"

#include <cmath>

#include "data/inbox/MessageRule.h"
#include "data/rewards/Reward.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

namespace {

/// A member of an object, whatever the case of its name, as the serializer finds it.
const JsonValue* Member(const JsonValue& object, std::string_view name) {
    const auto* members = object.As<std::shared_ptr<JsonMap>>();
    if (!members)
        return nullptr;
    const std::string wanted = StringExtensions::ToLowerInvariant(std::string(name));
    for (const auto& [key, value] : **members) {
        if (StringExtensions::ToLowerInvariant(key) == wanted)
            return &value;
    }
    return nullptr;
}

bool IsWholeNumber(const JsonValue& value) {
    const double* number = value.As<double>();
    return number && std::trunc(*number) == *number;
}

/// The serializer is lenient where the sender was not: it reads a reward of an unknown kind as money, an amount given as
/// a text as that number, and rounds a fraction. Neither is what the sender meant, so such a reward cannot be paid.
bool HasUnknownReward(const JsonValue& message) {
    const JsonValue* rewards = Member(message, "Rewards");
    const auto* list = rewards ? rewards->As<std::shared_ptr<JsonList>>() : nullptr;
    if (!list)
        return false;
    return std::ranges::any_of(**list, [](const JsonValue& reward) {
        const JsonValue* type = Member(reward, "Type");
        const double* number = type ? type->As<double>() : nullptr;
        const bool isUnknownKind = number && (std::abs(*number) > 1000 || std::trunc(*number) != *number ||
                                              !Reward::Kinds().Has(static_cast<int>(*number)));
        const auto isOddAmount = [&reward](std::string_view key) {
            const JsonValue* amount = Member(reward, key);
            return amount && !IsWholeNumber(*amount);
        };
        return isUnknownKind || isOddAmount("A") || isOddAmount("Amount");
    });
}

/// A reward whose amount is null cannot be read at all, and would take its message out of the list. It keeps its place
/// as no reward instead, so that the message is shown and cannot be claimed, as one whose amount is a text is. The
/// rewards are changed in `message` itself, the text as read.
std::string WithoutNullAmounts(std::string_view json, const JsonValue& message) {
    const JsonValue* rewards = Member(message, "Rewards");
    const auto* list = rewards ? rewards->As<std::shared_ptr<JsonList>>() : nullptr;
    if (!list)
        return std::string(json);
    bool hasNullAmount = false;
    for (JsonValue& reward : **list) {
        const JsonValue* amount = Member(reward, "A");
        if (amount && amount->IsNull()) {
            reward = JsonValue();
            hasNullAmount = true;
        }
    }
    return hasNullAmount ? message.JSON() : std::string(json);
}

} // namespace

std::shared_ptr<MessageData> MessageData::FromJson(std::string_view json) {
    const JsonValue parsed = JsonValue::Parse(json);
    const bool hasUnknownReward = HasUnknownReward(parsed);
    auto message = CacheSystem::Serializer().Deserialize<MessageData>(WithoutNullAmounts(json, parsed));
    if (!message)
        return nullptr;
    // Without a date, the inbox could tell the player neither how long it lasts nor when it is gone.
    DateTimeParser::From(message->Expiration);
    message->_hasUnknownReward = hasUnknownReward;
    return message;
}

void MessageData::SetRead(bool isRead) {
    if (std::exchange(_isRead, isRead) != isRead)
        Changed.Raise();
}

void MessageData::SetClaimed(bool isClaimed) {
    if (std::exchange(_isClaimed, isClaimed) != isClaimed)
        Changed.Raise();
}

bool MessageData::IsAllowed() const {
    const auto isPayable = [](const auto& reward) { return reward && reward->IsPayable(); };
    // An event's currency pays nothing outside its event, and keeps no other reward of the message from being paid;
    // but a message of nothing else would be claimed for nothing.
    const auto isEventCurrency = [](const auto& reward) { return reward->Type() == RewardType::DynamicCurrency; };
    return !_hasUnknownReward && !_isIDShared && std::ranges::all_of(Rewards, isPayable) &&
           (Rewards.empty() || !std::ranges::all_of(Rewards, isEventCurrency)) && (!Rule || Rule->Execute());
}

float MessageData::SecondsLeft() const {
    try {
        return TimerController::GetCooldownTotalSeconds(DateTimeParser::From(Expiration));
    } catch (const DateFormatError&) {
        return 0;
    }
}

bool MessageData::IsExpired() const {
    try {
        return TimerController::GetCooldownTotalSeconds(DateTimeParser::From(Expiration)) <= 0;
    } catch (const DateFormatError&) {
        return false;
    }
}

const FieldTable& MessageData::Fields() const {
    static const FieldTable table{
        {"ID", &MessageData::ID},           {"IsRead", &MessageData::_isRead}, {"IsClaimed", &MessageData::_isClaimed},
        {"Title", &MessageData::Title},     {"Body", &MessageData::Body},      {"Expiration", &MessageData::Expiration},
        {"Rewards", &MessageData::Rewards}, {"Rule", &MessageData::Rule},
    };
    return table;
}

} // namespace Korvel::Merge
