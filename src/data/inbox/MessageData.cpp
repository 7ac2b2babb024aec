#include "data/inbox/MessageData.h"

#include "data/inbox/MessageRule.h"
#include "data/rewards/Reward.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

std::shared_ptr<MessageData> MessageData::FromJson(std::string_view json) {
    return CacheSystem::Serializer().Deserialize<MessageData>(json);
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
    return !Rule || Rule->Execute();
}

float MessageData::SecondsLeft() const {
    try {
        return TimerController::GetCooldownTotalSeconds(DateTimeParser::From(Expiration));
    } catch (const DateFormatError&) {
        return 0;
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
