#pragma once

#include <string>
#include <string_view>

namespace Korvel::Merge {

/// Starts a mail to the support desk in the device's mail program, with a short report on the device.
namespace MailSender {

/// Makes the help button of the support dialogs send a mail. It may be called again.
void Initialize();
/// The type goes into the subject.
void Send(const std::string& messageType);
std::string EscapeURL(std::string_view text);
/// The best identifier of the player that is known so far.
std::string GetID();

} // namespace MailSender

} // namespace Korvel::Merge
