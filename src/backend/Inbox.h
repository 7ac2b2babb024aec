#pragma once

#include "backend/Account.h"

/// The player's messages. The game pays out on any success of a claim, so no message can be claimed twice.
namespace Korvel::Backend::Inbox {

/// Fills in what the message lacks, such as its identifier, its expiration and its rule.
void Deliver(Account& account, const Json& message);
void DeliverWelcome(Account& account);

Json GetMessages(Account& account, const Json& parameters);
Json ReadMessage(Account& account, const Json& parameters);
Json ClaimMessage(Account& account, const Json& parameters);
Json ReadAndClaimAllMessages(Account& account, const Json& parameters);

} // namespace Korvel::Backend::Inbox
