#pragma once

#include <string>
#include <string_view>

namespace Korvel::Merge {

/// What a player may call themselves, and how often.
namespace DisplayNameRules {

constexpr int ShortestName = 3;
/// The first name that is chosen counts as a change.
constexpr int MostChanges = 2;

bool IsAllowed(char32_t character);
/// In any letter case, and also with digits standing in for letters.
bool HasBadWord(std::string_view name);

/// How many names the backend has accepted.
int ChangeCount();
void CountChange();
/// Whether the player has ever chosen a name.
bool IsProfileSaved();

} // namespace DisplayNameRules

} // namespace Korvel::Merge
