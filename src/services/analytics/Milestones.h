#pragma once

#include <string>
#include <string_view>

namespace Korvel::Merge::Milestones {

/// The keys under which the marketing services know the steps of a player's career.

inline constexpr char OutOfEnergy[] = "out_of_energy";
inline constexpr char OutOfDiamonds[] = "out_of_diamond";
inline constexpr char FirstTutorialStep[] = "ftue_tutorial_completed";

/// For the whole days that the player has been with the game.
std::string Retention();
std::string Level(int level);
std::string Videos(int count);
std::string Map(int mapIndex);

/// Whether it is one of the few days, levels and counts of videos that are worth an event.
bool IsListed(std::string_view key);
bool IsDiamonds(std::string_view currency);

} // namespace Korvel::Merge::Milestones
