#include "engine/text/Utf8.h"

#include <utility>

#include <glib.h>

namespace Korvel::Engine::Utf8 {

namespace {

bool IsContinuation(std::string_view text, std::size_t offset) {
    return offset < text.size() && (text[offset] & 0xc0) == 0x80;
}

/// Marks and embeddings, overrides and isolates, which could make "evil" read as "live".
bool TurnsDirection(char32_t character) {
    return character == U'\u061c' || character == U'\u200e' || character == U'\u200f' ||
           (character >= U'\u202a' && character <= U'\u202e') || (character >= U'\u2066' && character <= U'\u2069');
}

/// Control characters, those that turn the direction, and the byte-order mark, with which a text copied out of a file
/// may begin: none of them is anything to show.
bool IsLeftOut(char32_t character) {
    return g_unichar_type(character) == G_UNICODE_CONTROL || TurnsDirection(character) || character == U'\ufeff';
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size(); offset = Next(text, offset)) {
        const gunichar character = g_utf8_get_char_validated(&text[offset], static_cast<gssize>(text.size() - offset));
        if (g_unichar_validate(character))
            characters += character;
    }
    return characters;
}

std::string Encode(char32_t character) {
    char bytes[6];
    return {bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes))};
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsContinuation(text, --offset)) {
    }
    return offset;
}

std::size_t Next(std::string_view text, std::size_t offset) {
    while (offset < text.size() && IsContinuation(text, ++offset)) {
    }
    return offset;
}

std::string OneLine(std::string_view text) {
    std::string line;
    bool isAfterSpace = true;
    for (const char32_t character : Decode(text)) {
        if (g_unichar_isspace(character)) {
            if (!std::exchange(isAfterSpace, true))
                line += ' ';
        } else if (!IsLeftOut(character)) {
            line += Encode(character);
            isAfterSpace = false;
        }
    }
    if (isAfterSpace && !line.empty())
        line.pop_back();
    return line;
}

std::string Printable(std::string_view text) {
    std::string printable;
    const std::u32string characters = Decode(text);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (character == U'\r') {
            // A carriage return ends a line unless a line feed does that just after it.
            if (index + 1 == characters.size() || characters[index + 1] != U'\n')
                printable += '\n';
        } else if (character == U'\n' || character == U'\t') {
            printable += character == U'\n' ? '\n' : ' ';
        } else if (!IsLeftOut(character)) {
            printable += Encode(character);
        }
    }
    return printable;
}

bool IsLetter(char32_t character) {
    return g_unichar_isalpha(character);
}

bool IsDigit(char32_t character) {
    return g_unichar_isdigit(character);
}

} // namespace Korvel::Engine::Utf8
