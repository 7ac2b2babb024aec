/*
 * Builds the parts that the reminders share: localized texts and the finished notification.
 * Subclasses work out a delay and pass it to CreateNotificationData, which consults the player's
 * settings and the virtual getters.
 */
#include "services/notifications/BaseLocalNotification.h"

#include "data/player/PlayerData.h"
#include "engine/core/Random.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

std::string BaseLocalNotification::Title(int variant) const {
    return Localization::GetLocalNotificationTitle(LocalizationId(), variant);
}

std::string BaseLocalNotification::Message(int variant) const {
    return Localization::GetLocalNotificationMessage(LocalizationId(), variant);
}

std::optional<NotificationData> BaseLocalNotification::CreateNotificationData(int delaySeconds) const {
    if (PlayerData::Settings().GetLocalNotificationTypeDisabled(Type()))
        return std::nullopt;
    // One draw serves both texts, so the title and the message come from the same wording.
    const int variant = Random::Cosmetic().Range(0, MaxRandomContent());
    return NotificationData(Identifier(), UniqueIdentifier(), Title(variant), Message(variant),
                            TimeSpan::FromSeconds(delaySeconds), _channel, SmallIcon(), LargeIcon());
}

} // namespace Korvel::Merge
