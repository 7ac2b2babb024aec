/*
 * Changes the case of first letters, trims, compares and replaces words in UTF-8 text. The
 * functions that must know whole characters decode them one at a time through First, using the
 * conversion and character classes of a single shared locale. WithFirst puts a changed letter back
 * in front of the rest.
 */
#include "framework/utilities/StringExtensions.h"

#include <array>
#include <locale>
#include <stdexcept>

namespace Korvel::StringExtensions {

namespace {

using Utf8 = std::codecvt<wchar_t, char, std::mbstate_t>;

// Built on first use and then kept. The constructor throws if the system does not have this
// locale.
const std::locale& Unicode() {
    static const std::locale unicode("C.UTF-8");
    return unicode;
}

// The default length of 1 lets a reader step over a malformed byte and go on.
struct Character {
    wchar_t Code = 0;
    std::size_t Length = 1;
};

/// A malformed byte, and the end of the text, read as a character with code 0.
Character First(std::string_view text) {
    std::mbstate_t state{};
    wchar_t code = 0;
    const char* read = nullptr;
    wchar_t* written = nullptr;
    // A UTF-8 character takes at most 4 bytes, so no more are offered.
    const auto* end = text.data() + std::min<std::size_t>(text.size(), 4);
    std::use_facet<Utf8>(Unicode()).in(state, text.data(), end, read, &code, &code + 1, written);
    return written == &code ? Character() : Character{code, static_cast<std::size_t>(read - text.data())};
}

std::string WithFirst(std::string_view text, wchar_t code) {
    // Empty text and text that starts with a malformed byte come back unchanged.
    if (code == 0)
        return std::string(text);
    std::mbstate_t state{};
    std::array<char, 8> bytes{};
    const wchar_t* read = nullptr;
    char* written = nullptr;
    std::use_facet<Utf8>(Unicode()).out(state, &code, &code + 1, read, bytes.begin(), bytes.end(), written);
    // The old letter's length is cut off, whatever the new one takes: "izmir" in "tr" loses 1 byte
    // and gains the 2 of the dotted capital.
    return std::string(bytes.data(), written).append(text.substr(First(text).Length));
}

// Code 0 is neither letter nor digit, so the end of the text and a malformed byte both bound a
// word.
bool IsLetterOrDigit(Character character) {
    return std::isalnum(character.Code, Unicode());
}

} // namespace

std::string FirstCharToUpperCase(std::string_view text, std::string_view culture) {
    const wchar_t first = First(text).Code;
    return WithFirst(text, first == L'i' && culture.starts_with("tr") ? L'İ' : std::toupper(first, Unicode()));
}

// Bytes of longer UTF-8 characters lie outside A to Z, so going byte by byte leaves them whole.
std::string ToLowerInvariant(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return text;
}

std::string FirstCharToLowerCase(std::string_view text, std::string_view culture) {
    const wchar_t first = First(text).Code;
    return WithFirst(text, first == L'I' && culture.starts_with("tr") ? L'ı' : std::tolower(first, Unicode()));
}

std::string Trim(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Spaces);
    // For "  ab " the first is 2 and the last 3, which gives a length of 2.
    return first == text.npos ? std::string()
                              : std::string(text.substr(first, text.find_last_not_of(Spaces) - first + 1));
}

bool Operator(std::string_view logic, int x, int y) {
    if (logic == ">")
        return x > y;
    if (logic == ">=")
        return x >= y;
    if (logic == "<")
        return x < y;
    if (logic == "<=")
        return x <= y;
    if (logic == "==")
        return x == y;
    if (logic == "!=")
        return x != y;
    throw std::invalid_argument("invalid logic");
}

// Replacing "cat" by "dog" turns "cat cats" into "dog cats": the second match is followed by a
// letter and is copied as it stands. An empty word matches nothing, and each round removes at
// least one byte, so the loop ends.
std::string ReplaceWholeWord(std::string_view text, std::string_view word, std::string_view replacement) {
    std::string result;
    bool startsWord = true;
    while (!text.empty()) {
        if (startsWord && !word.empty() && text.starts_with(word)) {
            // startsWord stays set, so an occurrence that directly follows this one also counts as starting a word.
            text.remove_prefix(word.size());
            // The word is already removed, so First sees the character after it.
            result += IsLetterOrDigit(First(text)) ? word : replacement;
        } else {
            const auto character = First(text);
            startsWord = !IsLetterOrDigit(character);
            result += text.substr(0, character.Length);
            text.remove_prefix(character.Length);
        }
    }
    return result;
}

} // namespace Korvel::StringExtensions
