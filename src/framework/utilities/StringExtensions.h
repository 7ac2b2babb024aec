#pragma once

#include <string>
#include <string_view>

/// Small operations on UTF-8 text.
namespace Korvel::StringExtensions {

/// The culture is a language code. It matters for "tr", where the dotted and the dotless I are different letters.
std::string FirstCharToUpperCase(std::string_view text, std::string_view culture = {});
std::string FirstCharToLowerCase(std::string_view text, std::string_view culture = {});

/// For identifiers: only the letters A to Z change.
std::string ToLowerInvariant(std::string text);

/// Without the white space at both ends.
std::string Trim(std::string_view text);

/// Compares by an operator that a table spells out: ">", ">=", "<", "<=", "==" or "!=". Throws for any other.
bool Operator(std::string_view logic, int x, int y);

/// Replaces the word wherever no letter or digit touches it.
std::string ReplaceWholeWord(std::string_view text, std::string_view word, std::string_view replacement);

} // namespace Korvel::StringExtensions
