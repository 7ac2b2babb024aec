#include "data/inbox/MessageData.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/inbox/MessageRule.h"
#include "data/rewards/Reward.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonText.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

namespace {

/// A member of an object, whatever the case of its name, as the serializer finds it.
template <typename Tree>
Tree* Member(Tree& object, std::string_view name) {
    if (!object.is_object())
        return nullptr;
    const std::string wanted = StringExtensions::ToLowerInvariant(std::string(name));
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (StringExtensions::ToLowerInvariant(member.key()) == wanted)
            return &*member;
    }
    return nullptr;
}

bool IsWholeNumber(const Json& value) {
    return value.is_number() && std::trunc(value.get<double>()) == value.get<double>();
}

/// The serializer is lenient where the sender was not: it reads a reward of an unknown kind as money, an amount given as
/// a text as that number, and rounds a fraction. Neither is what the sender meant, so such a reward cannot be paid.
bool HasUnknownReward(const Json& message) {
    const Json* rewards = Member(message, "Rewards");
    if (!rewards || !rewards->is_array())
        return false;
    return std::ranges::any_of(*rewards, [](const Json& reward) {
        const Json* type = Member(reward, "Type");
        const std::optional<double> number =
            type && type->is_number() ? std::optional(type->get<double>()) : std::nullopt;
        const bool isUnknownKind = number && (std::abs(*number) > 1000 || std::trunc(*number) != *number ||
                                              !Reward::Kinds().Has(static_cast<int>(*number)));
        const auto isOddAmount = [&reward](std::string_view key) {
            const Json* amount = Member(reward, key);
            return amount && !IsWholeNumber(*amount);
        };
        return isUnknownKind || isOddAmount("A") || isOddAmount("Amount");
    });
}

/// A reward whose amount is null cannot be read at all, and would take its message out of the list. It keeps its place
/// as no reward instead, so that the message is shown and cannot be claimed, as one whose amount is a text is. Where
/// there is such a reward, the message is copied into `changed` and that copy is given back.
const Json& WithoutNullAmounts(const Json& message, Json& changed) {
    const auto isNullAmount = [](const Json& reward) {
        const Json* amount = Member(reward, "A");
        return amount && amount->is_null();
    };
    const Json* rewards = Member(message, "Rewards");
    if (!rewards || !rewards->is_array() || std::ranges::none_of(*rewards, isNullAmount))
        return message;
    changed = message;
    for (Json& reward : *Member(changed, "Rewards")) {
        if (isNullAmount(reward))
            reward = Json();
    }
    return changed;
}

} // namespace

std::shared_ptr<MessageData> MessageData::FromJson(std::string_view json) {
    return json.empty() ? nullptr : FromTree(JsonText::Parse(json));
}

std::shared_ptr<MessageData> MessageData::FromTree(const Json& tree) {
    Json changed;
    auto message = CacheSystem::Serializer().DeserializeTree<MessageData>(WithoutNullAmounts(tree, changed));
    if (!message)
        return nullptr;
    // Without a date, the inbox could tell the player neither how long it lasts nor when it is gone.
    DateTimeParser::From(message->Expiration);
    message->_hasUnknownReward = HasUnknownReward(tree);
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
