#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "engine/core/Statics.h"
#include "engine/render/TextureCache.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/StringTables.h"
#include "engine/text/Utf8.h"

namespace Korvel::Engine {

namespace {

/// In font sizes. Every line is this high whatever fonts it uses, so that a translation does not move the baseline.
constexpr float LineHeight = 1.2f;
/// The part of that which holds no ink, and so may stick out of the box.
constexpr float LineSlack = 0.2f;

/// The layouts in recent use. Labels hold on to their own, so it is simply emptied when it has grown too heavy.
struct Cache {
    static constexpr std::size_t WeightPerLayout = 100;
    static constexpr std::size_t MostWeight = 200'000;

    std::unordered_map<std::size_t, std::shared_ptr<const TextLayout>> Layouts;
    std::size_t Weight = 0;
};

Static<Cache> cache;

std::size_t KeyOf(const std::string& text, const TextStyle& style, Vector2 box) {
    return MixKey(0, text, StringTables::Language(), box.X, box.Y, style.Size, style.MinSize, style.Align,
                  style.Vertical, style.Wrap, style.LineSpacing, style.Bold, style.Rich);
}

/// The font of the letters that the text font lacks, in the forms that the language gives the characters it shares.
std::string HanFamilyFor(std::string_view language) {
    return fmt::format("Noto Sans CJK {}", language == "ko" ? "KR" : "JP");
}

/// Pango finds the emoji font by itself. Listed here, that font would take over the digits too.
std::string FamiliesFor(std::string_view language, bool isBold) {
    return fmt::format("{},{}", isBold ? "Quicksand" : "Quicksand Medium", HanFamilyFor(language));
}

PangoAttribute* RoomFor(const Sprite& picture) {
    const float height = TextLayout::PictureHeight * TextLayout::ShapingSize * PANGO_SCALE;
    const Vector2 size = picture.Size();
    const PangoRectangle room{0, -RoundToInt(height), RoundToInt(height * size.X / size.Y), RoundToInt(height)};
    return pango_attr_shape_new(&room, &room);
}

/// Korean sets spaces between its words and reads badly when a line ends inside one, which Unicode would allow.
void KeepWordsWhole(PangoAttrList* attributes, const std::string& text) {
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = static_cast<guint>(begin);
        word->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, word);
        begin = end + 1;
    }
}

/// Japanese sets no spaces, and its strings mark the places between phrases instead: a line ends only after a mark, a
/// space or a full stop, which ends a sentence where the game joins two strings. Each stretch kept whole takes in what
/// ends it, so that no line starts with it.
void KeepPhrasesWhole(PangoAttrList* attributes, const std::string& text) {
    const auto after = [&](std::string_view stop, std::size_t begin) {
        const std::size_t at = text.find(stop, begin);
        return at == std::string::npos ? text.size() : at + stop.size();
    };
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min({after(PhraseMarks::Mark, begin), after(" ", begin),
                                          after(PhraseMarks::FullStop, begin)});
        PangoAttribute* phrase = pango_attr_allow_breaks_new(false);
        phrase->start_index = static_cast<guint>(begin);
        phrase->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, phrase);
        begin = end;
    }
}

/// French ties a pronoun to the verb before it with a hyphen ("Écris-nous", "Vas-y"). A line that ended at that hyphen
/// would leave the pronoun alone at the start of the next, so the two stay together as one word does.
void KeepPronounsWithTheirVerbs(PangoAttrList* attributes, const std::string& text) {
    static constexpr std::string_view Pronouns[] = {"moi", "toi", "lui", "nous", "vous", "leur",  "le", "la", "les",
                                                    "y",   "en",  "il",  "elle", "ils",  "elles", "on", "t"};
    const auto isLetter = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
    for (std::size_t hyphen = text.find('-'); hyphen != std::string::npos; hyphen = text.find('-', hyphen + 1)) {
        std::size_t end = hyphen + 1;
        while (end < text.size() && isLetter(text[end]))
            ++end;
        std::string word = text.substr(hyphen + 1, end - hyphen - 1);
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // After a letter of any script, so that the verb may start with an accent, as "Écris" does.
        const bool followsAWord = hyphen > 0 && g_unichar_isalpha(g_utf8_get_char(g_utf8_prev_char(&text[hyphen])));
        if (!followsAWord || std::ranges::find(Pronouns, word) == std::end(Pronouns))
            continue;
        PangoAttribute* pair = pango_attr_allow_breaks_new(false);
        pair->start_index = static_cast<guint>(hyphen);
        pair->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, pair);
    }
}

/// The text font has an ellipsis of its own, low on the line as Latin sets it. Japanese sets it in the middle of its
/// square, so a Japanese paragraph takes it from the Japanese font.
void SetEllipsesAsJapaneseDoes(PangoAttrList* attributes, const std::string& text) {
    constexpr std::string_view Ellipsis = "…";
    const std::string family = HanFamilyFor("ja");
    for (std::size_t at = text.find(Ellipsis); at != std::string::npos; at = text.find(Ellipsis, at + 1)) {
        PangoAttribute* font = pango_attr_family_new(family.c_str());
        font->start_index = static_cast<guint>(at);
        font->end_index = static_cast<guint>(at + Ellipsis.size());
        pango_attr_list_insert(attributes, font);
    }
}

bool IsKatakana(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_KATAKANA || character == 0x30fc;
}

/// Japanese writes a borrowed word in katakana, and Unicode would let a line end between any two of its letters.
void KeepKatakanaWordsWhole(PangoAttrList* attributes, const std::string& text) {
    for (const char* begin = text.c_str(); *begin;) {
        const char* end = begin;
        while (*end && IsKatakana(g_utf8_get_char(end)))
            end = g_utf8_next_char(end);
        if (end == begin) {
            begin = g_utf8_next_char(begin);
            continue;
        }
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = static_cast<guint>(begin - text.c_str());
        word->end_index = static_cast<guint>(end - text.c_str());
        pango_attr_list_insert(attributes, word);
        begin = end;
    }
}

/// Han and hiragana run words together, and a line may end between any two of their characters. Elsewhere a line that
/// ends between two letters or digits ends inside a word, as it would in a Latin word or in a Japanese loanword.
bool EndsInsideAWord(std::string_view text, std::size_t lineStart) {
    if (lineStart == 0 || lineStart >= text.size())
        return false;
    const gunichar before = g_utf8_get_char(g_utf8_prev_char(text.data() + lineStart));
    const gunichar after = g_utf8_get_char(text.data() + lineStart);
    const auto runsWordsTogether = [](gunichar character) {
        const GUnicodeScript script = g_unichar_get_script(character);
        return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA;
    };
    return g_unichar_isalnum(before) && g_unichar_isalnum(after) && !runsWordsTogether(before) &&
           !runsWordsTogether(after);
}

GObjectPointer<PangoLayout> Shape(const Markup::Paragraph& paragraph, bool isBold, const std::string& language) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(language.c_str())));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    if (language == "ko")
        KeepWordsWhole(attributes, paragraph.Text);
    else if (language == "ja" && PhraseMarks::Has(paragraph.Text))
        KeepPhrasesWhole(attributes, paragraph.Text);
    else
        KeepKatakanaWordsWhole(attributes, paragraph.Text);
    if (language == "fr")
        KeepPronounsWithTheirVerbs(attributes, paragraph.Text);
    for (const Markup::Span& span : paragraph.Spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.Begin;
            attribute->end_index = span.End;
            pango_attr_list_insert(attributes, attribute);
        };
        // Even where the weight stays the same this ends a run, so that each run lies within one span.
        add(pango_attr_weight_new(isBold || span.IsBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM));
        add(pango_attr_family_new(FamiliesFor(language, isBold || span.IsBold).c_str()));
        if (span.Picture)
            add(RoomFor(span.Picture));
    }
    if (language == "ja")
        SetEllipsesAsJapaneseDoes(attributes, paragraph.Text);

    GObjectPointer<PangoLayout> layout =
        Fonts::NewLayout(FamiliesFor(language, isBold).c_str(), TextLayout::ShapingSize);
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_text(layout.get(), paragraph.Text.data(), static_cast<int>(paragraph.Text.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

/// Where a cut leaves whole characters as a reader sees them: a flag, a skin tone, emoji joined into one and a letter
/// with its accents each stay together. From the start to the end of the text, which must be valid.
std::vector<std::size_t> CharacterBounds(const std::string& text) {
    const auto count = static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
    std::vector<PangoLogAttr> attributes(count + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                        attributes.data(), count + 1);
    std::vector<std::size_t> bounds;
    const char* character = text.data();
    for (int index = 0; index <= count; ++index) {
        if (attributes[index].is_cursor_position || index == 0 || index == count)
            bounds.push_back(character - text.data());
        if (index < count)
            character = g_utf8_next_char(character);
    }
    return bounds;
}

/// The text itself if it fits, or else as many of its first characters as fit with an ellipsis after them. Where not even
/// the first character does, as with a long run of emoji joined into one, the cut falls between the code points.
std::string Cut(const std::string& text, const std::function<bool(const std::string&)>& fits) {
    if (fits(text))
        return text;

    std::string valid;
    for (const char32_t character : Utf8::Decode(text))
        valid += Utf8::Encode(character);
    const auto cutAt = [&](std::size_t bytes) {
        std::string shortened = valid.substr(0, bytes);
        // Spaces, marks between phrases and joiners with nothing after them to join or mark.
        const auto dangles = [&](std::string_view ending) {
            if (!shortened.ends_with(ending))
                return false;
            shortened.resize(shortened.size() - ending.size());
            return true;
        };
        while (dangles(" ") || dangles(PhraseMarks::Mark) || dangles("\u200d")) {
        }
        return shortened + "…";
    };
    const auto longest = [&](const std::vector<std::size_t>& bounds) {
        std::size_t fitting = 0;
        for (std::size_t tooMany = bounds.size() - 1; tooMany - fitting > 1;) {
            const std::size_t count = (fitting + tooMany) / 2;
            (fits(cutAt(bounds[count])) ? fitting : tooMany) = count;
        }
        return fitting;
    };
    const std::vector<std::size_t> characters = CharacterBounds(valid);
    if (characters.size() < 2)
        return cutAt(0);
    if (const std::size_t fitting = longest(characters); fitting > 0)
        return cutAt(characters[fitting]);
    std::vector<std::size_t> codePoints;
    for (std::size_t offset = 0; offset < characters[1]; offset = Utf8::Next(valid, offset))
        codePoints.push_back(offset);
    codePoints.push_back(characters[1]);
    return cutAt(codePoints[longest(codePoints)]);
}

} // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(const std::string& text, const TextStyle& style, Vector2 box) {
    const std::size_t key = KeyOf(text, style, box);
    if (const auto known = cache->Layouts.find(key); known != cache->Layouts.end())
        return known->second;

    auto layout = std::make_shared<const TextLayout>(text, style, box);
    if (cache->Weight > Cache::MostWeight)
        *cache = {};
    cache->Weight += Cache::WeightPerLayout + text.size();
    return cache->Layouts[key] = std::move(layout);
}

Vector2 TextLayout::Measure(const std::string& text, const TextStyle& style, std::optional<float> width) {
    if (text.empty())
        return {};
    const bool wraps = style.Wrap && width;
    const TextStyle unshrunk{
        .Size = style.Size, .Wrap = wraps, .LineSpacing = style.LineSpacing, .Bold = style.Bold, .Rich = style.Rich};
    // A box that holds any text, in all but the width to wrap to, so that words stay whole wherever they can.
    constexpr float Unbounded = 1e6f;
    const Vector2 size = Of(text, unshrunk, {wraps ? *width : Unbounded, Unbounded})->_size;
    // With no room to spare, rounding could wrap a text in the very box that was measured for it.
    return {std::ceil(size.X) + 1, size.Y};
}

std::string TextLayout::Shorten(const std::string& text, const TextStyle& style, float width) {
    TextStyle smallest = style;
    smallest.Size = style.MinSize > 0 ? std::min(style.MinSize, style.Size) : style.Size;
    smallest.Wrap = false;
    // On one line the marks between phrases serve nothing.
    return Cut(PhraseMarks::Without(text),
               [&](const std::string& candidate) { return Measure(candidate, smallest).X <= width; });
}

std::string TextLayout::Shorten(const std::string& text, const TextStyle& style, Vector2 box) {
    TextStyle wrapped = style;
    wrapped.Wrap = true;
    return Cut(text, [&](const std::string& candidate) { return Measure(candidate, wrapped, box.X).Y <= box.Y; });
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style, Vector2 box)
    : _box(box), _language(StringTables::Language()), _key(KeyOf(text, style, box)) {
    std::size_t bytes = 0;
    int characters = 0;
    for (const Markup::Paragraph& paragraph : Markup::Parse(text, style.Rich)) {
        _paragraphs.push_back({paragraph, Shape(paragraph, style.Bold, _language), bytes, characters});
        bytes += paragraph.Text.size() + 1;
        characters += paragraph.CharacterCount();
    }

    // A label that may shrink does so by up to a fifth before it wraps. Then it wraps, shrinking again rather than
    // end a line inside a word, and splits one only when even its smallest size has no room for it.
    const float largest = std::max(style.Size, 1.0f);
    const float smallest = style.MinSize > 0 ? std::min(style.MinSize, largest) : largest;
    const auto oneLine = [&](float size) { return Break(style, size, false, false); };
    const auto wrapped = [&](float size) { return Break(style, size, false, true); };
    _fits = style.Wrap && smallest < largest && Shrink(std::max(smallest, largest * 0.8f), largest, oneLine);
    if (!_fits)
        _fits = Shrink(smallest, largest, wrapped);
    if (!_fits)
        Break(style, smallest, true, true);
    Align(style);
}

bool TextLayout::Shrink(float smallest, float largest, const std::function<bool(float)>& fitsAt) {
    if (fitsAt(largest))
        return true;
    if (smallest >= largest || !fitsAt(smallest))
        return false;
    float fitting = smallest;
    for (float tooLarge = largest; tooLarge - fitting > 0.5f;) {
        const float size = (fitting + tooLarge) / 2;
        (fitsAt(size) ? fitting : tooLarge) = size;
    }
    return fitsAt(fitting);
}

float TextLayout::FromShaped(int length) const {
    return length * (_fontSize / ShapingSize / PANGO_SCALE);
}

bool TextLayout::Break(const TextStyle& style, float fontSize, bool maySplitWords, bool mayWrap) {
    _fontSize = fontSize;
    _lines.clear();
    _size = {};
    bool keepsWordsWhole = true;
    for (const Paragraph& paragraph : _paragraphs) {
        const float margin = paragraph.Margin.Units + paragraph.Margin.Share * _box.X;
        const bool wraps = mayWrap && style.Wrap && _box.X > margin;
        pango_layout_set_width(paragraph.Shaped.get(), wraps ? RoundToInt((_box.X - margin) / FromShaped(1)) : -1);
        pango_layout_set_wrap(paragraph.Shaped.get(), maySplitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        for (GSList* item = pango_layout_get_lines_readonly(paragraph.Shaped.get()); item; item = item->next) {
            auto* shaped = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle extent;
            pango_layout_line_get_extents(shaped, nullptr, &extent);
            keepsWordsWhole = keepsWordsWhole && !EndsInsideAWord(paragraph.Text, shaped->start_index);
            _lines.push_back({&paragraph, shaped, {margin, 0}, FromShaped(extent.width)});
            _size.X = std::max(_size.X, margin + _lines.back().Width);
        }
    }
    _size.Y = fontSize * LineHeight * (1 + (_lines.size() - 1) * style.LineSpacing);
    return _size.X <= _box.X && _size.Y - fontSize * LineSlack <= _box.Y && keepsWordsWhole;
}

void TextLayout::Align(const TextStyle& style) {
    // Both enumerations count start, middle, end.
    const float across = static_cast<int>(style.Align) / 2.0f;
    const float down = static_cast<int>(style.Vertical) / 2.0f;

    const float top = _box.Y / 2 - (_box.Y - _size.Y) * down;
    float baseline = top - _fontSize * (LineHeight / 2 + CapitalMiddle);
    _bounds = {{HUGE_VALF, top - _size.Y}, {-HUGE_VALF, top}};
    for (Line& line : _lines) {
        const float margin = line.Origin.X;
        line.Origin = {margin + (_box.X - margin - line.Width) * across - _box.X / 2, baseline};
        baseline -= _fontSize * LineHeight * style.LineSpacing;
        _bounds.Min.X = std::min(_bounds.Min.X, line.Origin.X);
        _bounds.Max.X = std::max(_bounds.Max.X, line.Origin.X + line.Width);
    }
}

std::vector<std::string> TextLayout::LineTexts() const {
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        const std::string& paragraph = line.Source->Text;
        const auto begin = static_cast<std::size_t>(line.Shaped->start_index);
        const std::size_t end = begin + line.Shaped->length;
        texts.push_back(paragraph.substr(begin, end - begin) + (end >= paragraph.size() ? "\n" : ""));
    }
    return texts;
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    const Line* line = &_lines.front();
    for (const Line& candidate : _lines) {
        if (candidate.Source->BytesBefore + candidate.Shaped->start_index <= offset)
            line = &candidate;
    }
    const std::size_t index = std::min(offset - line->Source->BytesBefore, line->Source->Text.size());
    int x = 0;
    pango_layout_line_index_to_x(line->Shaped, static_cast<int>(index), false, &x);
    return Rect::Around(line->Origin + Vector2{FromShaped(x), _fontSize * CapitalMiddle}, {0, _fontSize * LineHeight});
}

std::size_t TextLayout::OffsetAt(Vector2 point) const {
    const Line& line = *std::ranges::min_element(_lines, {}, [&](const Line& candidate) {
        return std::abs(candidate.Origin.Y + _fontSize * CapitalMiddle - point.Y);
    });
    int index = 0;
    int charactersAfter = 0;
    pango_layout_line_x_to_index(line.Shaped, RoundToInt((point.X - line.Origin.X) / FromShaped(1)), &index,
                                 &charactersAfter);
    const char* text = line.Source->Text.c_str();
    return line.Source->BytesBefore + (g_utf8_offset_to_pointer(text + index, charactersAfter) - text);
}

} // namespace Korvel::Engine
