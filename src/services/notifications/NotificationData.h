#pragma once

#include <string>

#include "engine/sdk/ILocalNotifications.h"
#include "framework/time/DateTime.h"

namespace Korvel::Merge {

/// One notification, ready to be scheduled.
struct NotificationData {
    /// Turns the emoji codes of the title and the message into emoji.
    NotificationData(std::string identifier, std::string uniqueIdentifier, const std::string& title,
                     const std::string& message, TimeSpan time, NotificationChannel channel, std::string smallIcon,
                     std::string largeIcon);

    /// A code that Emojis does not list stays as it is.
    static std::string ReplaceEmojisWithUnicode(std::string text);

    std::string Identifier;
    /// Tells two of one kind apart.
    std::string UniqueIdentifier;
    std::string Title;
    std::string Message;
    std::string SmallIcon;
    std::string LargeIcon;
    /// From now.
    TimeSpan Time;
    NotificationChannel Channel;
};

} // namespace Korvel::Merge
