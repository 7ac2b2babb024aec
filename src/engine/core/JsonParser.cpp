#include "engine/core/JsonParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Korvel::Engine::JsonParser {

namespace {

/// The library builds a text a letter at a time, some 30 MB a second: a text this long or longer is read apart from it.
constexpr std::size_t LongText = 1024;

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

/// A text in the JSON: from its opening quote to past its closing one, and how many texts, names of members too, come
/// before it.
struct Literal {
    std::size_t Begin;
    std::size_t End;
    std::size_t Index;
};

/// What one look at the text finds, before the library sees it.
struct Survey {
    bool IsTooDeep = false;
    std::vector<Literal> Long;
};

/// Counts the brackets outside of texts, since the library's trees are freed and copied recursively, and notes the
/// texts of `longest` bytes or more.
Survey Look(std::string_view text, std::size_t longest) {
    Survey survey;
    int depth = 0;
    std::size_t texts = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"') {
            const std::size_t begin = i;
            // The closing quote is the first one that an even number of backslashes leads up to.
            for (;;) {
                const void* quote = std::memchr(text.data() + i + 1, '"', text.size() - i - 1);
                if (!quote)
                    return survey;
                i = static_cast<const char*>(quote) - text.data();
                std::size_t backslashes = 0;
                while (text[i - 1 - backslashes] == '\\')
                    ++backslashes;
                if (backslashes % 2 == 0)
                    break;
            }
            if (i - begin - 1 >= longest)
                survey.Long.push_back({begin, i + 1, texts});
            ++texts;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if ((letter == '[' || letter == '{') && ++depth > MaxDepth) {
            survey.IsTooDeep = true;
            return survey;
        }
    }
    return survey;
}

/// A text that the library would refuse: it is then left to say why.
struct Refused {};

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// The four hex digits of a \u escape at `at`, or throws Refused.
std::uint32_t HexAt(std::string_view literal, std::size_t at) {
    if (at + 4 > literal.size())
        throw Refused();
    std::uint32_t code = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char digit = literal[i];
        code <<= 4;
        if (digit >= '0' && digit <= '9')
            code |= digit - '0';
        else if (digit >= 'a' && digit <= 'f')
            code |= digit - 'a' + 10;
        else if (digit >= 'A' && digit <= 'F')
            code |= digit - 'A' + 10;
        else
            throw Refused();
    }
    return code;
}

/// How many bytes the UTF-8 character at `at` takes, checked as the library checks it, or throws Refused.
std::size_t CharacterAt(std::string_view literal, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return i < literal.size() ? static_cast<unsigned char>(literal[i]) : 0;
    };
    const auto within = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(at);
    bool isGood = false;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        isGood = within(at + 1, 0x80, 0xBF);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        isGood = within(at + 1, low, high) && within(at + 2, 0x80, 0xBF);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        isGood = within(at + 1, low, high) && within(at + 2, 0x80, 0xBF) && within(at + 3, 0x80, 0xBF);
    }
    if (!isGood)
        throw Refused();
    return length;
}

/// Where the run of plain letters (ASCII, neither a quote, a backslash nor a control character) that begins at `at` may
/// end, eight bytes at a time: at or before the first letter that is not plain.
std::size_t PlainRunFrom(std::string_view literal, std::size_t at) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const auto hasZero = [](std::uint64_t word) { return (word - Ones) & ~word & Highs; };
    for (; at + 8 <= literal.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, literal.data() + at, 8);
        const std::uint64_t below = (word - Ones * 0x20) & ~word & Highs;
        if ((word & Highs) | below | hasZero(word ^ (Ones * '"')) | hasZero(word ^ (Ones * '\\')))
            break;
    }
    return at;
}

/// What the text between the quotes stands for, as the library reads it, but only its first `keep` bytes or a few
/// more: the rest is checked and left out. Throws Refused where the library would refuse the text.
std::string Decode(std::string_view literal, std::size_t keep) {
    static const std::array<bool, 256> isPlain = [] {
        std::array<bool, 256> plain{};
        for (int letter = 0x20; letter < 0x80; ++letter)
            plain[letter] = letter != '"' && letter != '\\';
        return plain;
    }();
    std::string text;
    // Enough to cut at a whole character, and to tell that there was more.
    const std::size_t room = keep == std::string::npos ? keep : keep + 4;
    text.reserve(std::min(literal.size(), room));
    const auto append = [&](std::string_view piece) {
        if (text.size() < room)
            text.append(piece.substr(0, room - text.size()));
    };
    std::size_t i = 0;
    while (i < literal.size()) {
        std::size_t run = PlainRunFrom(literal, i);
        while (run < literal.size() && isPlain[static_cast<unsigned char>(literal[run])])
            ++run;
        append(literal.substr(i, run - i));
        i = run;
        if (i == literal.size())
            break;
        const auto letter = static_cast<unsigned char>(literal[i]);
        if (letter >= 0x80) {
            const std::size_t length = CharacterAt(literal, i);
            append(literal.substr(i, length));
            i += length;
            continue;
        }
        if (letter != '\\' || i + 1 == literal.size())
            throw Refused();
        const char escaped = literal[i + 1];
        constexpr std::string_view Escapes = "\"\\/bfnrt";
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        if (const std::size_t found = Escapes.find(escaped); found != std::string_view::npos) {
            append(Meanings.substr(found, 1));
            i += 2;
            continue;
        }
        if (escaped != 'u')
            throw Refused();
        std::uint32_t code = HexAt(literal, i + 2);
        i += 6;
        if (code >= 0xDC00 && code <= 0xDFFF)
            throw Refused();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 2 > literal.size() || literal[i] != '\\' || literal[i + 1] != 'u')
                throw Refused();
            const std::uint32_t low = HexAt(literal, i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                throw Refused();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 6;
        }
        if (text.size() < room) {
            std::string character;
            AppendUtf8(character, code);
            append(character);
        }
    }
    return text;
}

/// Cuts a decoded text that holds more than `keep` bytes at a whole character, and marks it as cut.
bool CutDown(std::string& text, std::size_t keep) {
    if (keep == std::string::npos || text.size() <= keep)
        return false;
    std::size_t end = keep;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    text += Ellipsis;
    return true;
}

bool IsCutMember(const Cut& cut, std::string_view name) {
    return std::ranges::any_of(cut.Members, [name](const std::string& member) {
        return member.size() == name.size() &&
               std::equal(member.begin(), member.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

/// Builds the tree as the library's own reader does, from the text with its long texts left empty, and puts each of
/// them in its place, moved rather than copied: the library tells its texts in the order in which they come.
class LongTextReader {
public:
    LongTextReader(Json& root, std::string_view text, const std::vector<Literal>& long_, const Cut& cut)
        : _root(root), _text(text), _long(long_), _cut(cut) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) {
        _open.push_back(&Place(Json::value_t::object));
        return true;
    }

    bool start_array(std::size_t) {
        _open.push_back(&Place(Json::value_t::array));
        return true;
    }

    bool end_object() {
        _open.pop_back();
        return true;
    }

    bool end_array() {
        _open.pop_back();
        return true;
    }

    bool key(std::string& name) {
        Take(name, false);
        _isCutMember = IsCutMember(_cut, name);
        _member = &(*_open.back())[name];
        return true;
    }

    bool string(std::string& value) {
        Take(value, _isCutMember);
        return Put(std::move(value));
    }

    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        throw error;
    }

    /// The texts that have been cut, each with the literal that it was read from.
    std::vector<std::pair<Literal, std::string>> Cuts;

private:
    template <class Value>
    bool Put(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    /// Where a value goes: the root, the end of the open list, or the member just named.
    template <class Value>
    Json& Place(Value&& value) {
        _isCutMember = false;
        if (_open.empty())
            return _root = Json(std::forward<Value>(value));
        if (_open.back()->is_array())
            return _open.back()->emplace_back(std::forward<Value>(value));
        return *_member = Json(std::forward<Value>(value));
    }

    void Take(std::string& text, bool isCut) {
        const std::size_t index = _texts++;
        if (_next == _long.size() || _long[_next].Index != index)
            return;
        const Literal& literal = _long[_next++];
        const std::size_t keep = isCut ? _cut.Bytes : std::string::npos;
        text = Decode(_text.substr(literal.Begin + 1, literal.End - literal.Begin - 2), keep);
        if (CutDown(text, keep))
            Cuts.emplace_back(literal, text);
    }

    Json& _root;
    std::string_view _text;
    const std::vector<Literal>& _long;
    const Cut& _cut;
    /// The objects and lists that have begun and not ended, innermost last. Only the innermost grows, so that the
    /// others stay where they are.
    std::vector<Json*> _open;
    Json* _member = nullptr;
    std::size_t _texts = 0;
    std::size_t _next = 0;
    bool _isCutMember = false;
};

Json ParseWhole(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library quotes the offending token, which may be as long as the text.
        throw MalformedJson(fmt::format("Malformed JSON: {}", std::string_view(error.what()).substr(0, 200)));
    }
}

MalformedJson TooDeep() {
    return MalformedJson(fmt::format("Malformed JSON: nested more than {} deep.", MaxDepth));
}

} // namespace

Json Parse(std::string_view text) {
    return Parse(text, Cut{});
}

Json Parse(std::string_view text, const Cut& cut, std::string* written) {
    const bool isCutting = !cut.Members.empty();
    const Survey survey = Look(text, isCutting ? std::min(LongText, cut.Bytes + 1) : LongText);
    if (survey.IsTooDeep)
        throw TooDeep();
    if (survey.Long.empty())
        return ParseWhole(text);

    std::size_t skipped = 0;
    for (const Literal& literal : survey.Long)
        skipped += literal.End - literal.Begin - 2;
    std::string shortened;
    shortened.reserve(text.size() - skipped);
    std::size_t from = 0;
    for (const Literal& literal : survey.Long) {
        shortened.append(text.substr(from, literal.Begin - from)).append("\"\"");
        from = literal.End;
    }
    shortened.append(text.substr(from));

    Json tree;
    LongTextReader reader(tree, text, survey.Long, cut);
    try {
        Json::sax_parse(shortened, &reader);
    } catch (const Refused&) {
        return ParseWhole(text);
    } catch (const Json::exception&) {
        // Its account of where the fault lies would be of the shortened text.
        return ParseWhole(text);
    }
    if (written && !reader.Cuts.empty()) {
        written->clear();
        from = 0;
        for (const auto& [literal, kept] : reader.Cuts) {
            written->append(text.substr(from, literal.Begin - from)).append(Json(kept).dump());
            from = literal.End;
        }
        written->append(text.substr(from));
    }
    return tree;
}

Json ParseOrDiscard(std::string_view text) {
    if (Look(text, std::string::npos).IsTooDeep)
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

} // namespace Korvel::Engine::JsonParser
