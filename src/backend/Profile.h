#pragma once

#include "backend/Account.h"
#include "engine/sdk/IBackendClient.h"

/// Who a player is, as opposed to what they own.
namespace Korvel::Backend::Profile {

/// The keys of the profile shelf. The last two are flags, set by being there.
inline constexpr char DisplayName[] = "DisplayName";
inline constexpr char Avatar[] = "Avatar";
inline constexpr char Language[] = "Language";
inline constexpr char PushToken[] = "PushToken";
inline constexpr char LastSignIn[] = "LastSignIn";
inline constexpr char ValueToDate[] = "ValueToDate";
inline constexpr char Banned[] = "Banned";
inline constexpr char Suspect[] = "Suspect";

/// Notes the time and the country, and tells the game what it needs in order to start.
SignInResult SignIn(Account& account);

/// Counts a purchase towards the sum of all that the account has bought. Throws RequestError for one past the largest
/// sum that the account can keep.
void AddValueToDate(Account& account, int hundredths);

Json GetPlayerProfile(Account& account, const Json& parameters);
Json SaveAttribution(Account& account, const Json& parameters);

} // namespace Korvel::Backend::Profile
