#pragma once

#include <string>
#include <string_view>

#include "engine/core/Namespace.h"

/// Japanese runs its words together, so its strings say where a line may end: a zero-width space between two phrases.
/// In a Japanese paragraph that holds one, a line ends only at a mark, a space or a full stop. The marks serve the
/// layout alone and are taken out of whatever a reader copies, a cut shortens or the game sends away.
namespace Korvel::Engine::PhraseMarks {

inline constexpr std::string_view Mark = "\u200b";
inline constexpr char32_t MarkCharacter = U'\u200b';
/// A sentence ends a phrase too, whether or not a mark follows it.
inline constexpr std::string_view FullStop = "。";
/// What a Japanese line never starts with: closing brackets and stops, small kana and the long vowel mark. The layout
/// keeps to that by itself, and so no mark stands before one of them.
inline constexpr std::u32string_view NeverStartALine =
    U"。、，．」』）】〉》！？：；・ーゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";

bool Has(std::string_view text);
std::string Without(std::string_view text);

} // namespace Korvel::Engine::PhraseMarks
