#pragma once

#include <string>
#include <string_view>

#include "engine/core/Namespace.h"

namespace Korvel::Engine::Utf8 {

/// Leaves out the bytes that are no part of a valid character.
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);

/// The offsets of the characters on either side of the one at `offset`, held within the text.
std::size_t Previous(std::string_view text, std::size_t offset);
std::size_t Next(std::string_view text, std::size_t offset);

/// What someone else wrote, made fit for one line: each run of spaces, tabs and line breaks becomes one space, and
/// control characters, those that turn the direction of the text and byte-order marks are left out.
std::string OneLine(std::string_view text);
/// The same for a text that may run over several lines: its line breaks stay, a tab becomes a space, and control
/// characters, those that turn the direction and byte-order marks are left out.
std::string Printable(std::string_view text);

/// In any script.
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);

} // namespace Korvel::Engine::Utf8
