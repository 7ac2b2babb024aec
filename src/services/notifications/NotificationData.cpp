#include "services/notifications/NotificationData.h"

#include "engine/text/PhraseMarks.h"
#include "widgets/texts/Emojis.h"

namespace Korvel::Merge {

NotificationData::NotificationData(std::string identifier, std::string uniqueIdentifier, const std::string& title,
                                   const std::string& message, TimeSpan time, NotificationChannel channel,
                                   std::string smallIcon, std::string largeIcon)
    : Identifier(std::move(identifier)), UniqueIdentifier(std::move(uniqueIdentifier)),
      // The device lays the texts out itself, and shows a mark between phrases as a box where its fonts have none.
      Title(ReplaceEmojisWithUnicode(PhraseMarks::Without(title))),
      Message(ReplaceEmojisWithUnicode(PhraseMarks::Without(message))), SmallIcon(std::move(smallIcon)),
      LargeIcon(std::move(largeIcon)), Time(time), Channel(std::move(channel)) {}

std::string NotificationData::ReplaceEmojisWithUnicode(std::string text) {
    for (const auto& [code, emoji] : Emojis::Dict()) {
        for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + emoji.size()))
            text.replace(at, code.size(), emoji);
    }
    return text;
}

} // namespace Korvel::Merge
