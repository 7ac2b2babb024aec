/*
 * Checks text from its layout to what a player sees typed: wrapping, shrinking and shortening to a
 * box, line breaks in several languages, carets, typing out and the cleaning of foreign text. Most
 * tests measure a text first and derive the box from that width, so they state proportions and not
 * the pixel widths of a font. The language set in StringTables steers where lines may end and how
 * some characters are set, so tests that depend on it choose it before they measure. Shortening is
 * checked by taking off the ellipsis and comparing what remains with the source.
 */
#include "engine/ui/Text.h"

#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextReveal.h"

namespace Korvel::Engine {
namespace {

class TextTest : public testing::Test {
protected:
    // Each call adds a node of 600 by 100 centred on the scene's root, so its left edge lies at
    // -300.
    static Ref<Text> Label(std::string text, const TextStyle& style = {}) {
        return Scene::Root().AddChild("Label", Placement::Centered({600, 100}))->Add<Text>(std::move(text), style);
    }

    Application _application;
};

TEST_F(TextTest, FitsTheBoxMeasuredForItAndWrapsInANarrowerOne) {
    const std::pair<const char*, const char*> samples[] = {{"en", "Merge two pans <sprite=🍳> now"},
                                                           {"ja", "フライパンを合体させよう"},
                                                           {"ko", "프라이팬 두 개를 합치세요"},
                                                           {"tr", "İki tavayı birleştir 🍳"}};
    for (const auto& [language, text] : samples) {
        StringTables::SetLanguage(language);
        const Vector2 size = TextLayout::Measure(text, {});
        // Measuring and laying out must agree exactly: if the box came out a hair too narrow, the
        // last word would fall to a second line.
        EXPECT_EQ(TextLayout::Of(text, {}, size)->Lines().size(), 1u) << text;
        // At four fifths of its width the text needs a second line but no third, so the height
        // doubles.
        EXPECT_FLOAT_EQ(TextLayout::Measure(text, {}, size.X * 0.8f).Y, 2 * size.Y) << text;
        EXPECT_FLOAT_EQ(TextLayout::Measure(text, {.Wrap = false}, size.X * 0.8f).Y, size.Y) << text;
    }
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordButNotBelowItsLeastSize) {
    const std::string word = "Geschwindigkeitsbegrenzung";
    const TextStyle style{.Size = 60, .MinSize = 20};
    const float fullWidth = TextLayout::Measure(word, style).X;

    EXPECT_EQ(TextLayout::Of(word, style, {fullWidth, 500})->FontSize(), 60);

    // Half the width asks for half the size, 30, which is still above the least size of 20, so the
    // word stays whole.
    const auto halved = TextLayout::Of(word, style, {fullWidth / 2, 500});
    EXPECT_NEAR(halved->FontSize(), 30, 1);
    EXPECT_EQ(halved->Lines().size(), 1u);

    // Here the height is the limit: the width would allow 60, but a box 40 high allows only about
    // 40.
    EXPECT_NEAR(TextLayout::Of(word, style, {fullWidth, 40})->FontSize(), 40, 1);

    // A sixth of the width would need size 10. The size stops at 20, where the word is still twice
    // as wide as the box, so it has to be split.
    const auto cramped = TextLayout::Of(word, style, {fullWidth / 6, 500});
    EXPECT_EQ(cramped->FontSize(), 20);
    EXPECT_LE(cramped->Bounds().Width(), fullWidth / 6);
}

TEST_F(TextTest, ShrinksRatherThanEndALineInsideAWord) {
    const TextStyle style{.Size = 60, .MinSize = 20};
    const std::pair<const char*, const char*> words[] = {{"ja", "プライバシーポリシー"},
                                                         {"en", "Geschwindigkeitsbegrenzung"}};
    for (const auto& [language, word] : words) {
        StringTables::SetLanguage(language);
        const float fullWidth = TextLayout::Measure(word, style).X;
        const auto shrunk = TextLayout::Of(word, style, {fullWidth * 0.7f, 300});
        EXPECT_EQ(shrunk->Lines().size(), 1u) << word;
        // At 0.7 of the width the size should come to about 42. The bound of 45 leaves room for
        // rounding but shows that the word really shrank.
        EXPECT_LT(shrunk->FontSize(), 60 * 0.75f) << word;
        EXPECT_TRUE(shrunk->Fits()) << word;
    }
    // With no room even at the least size the word breaks, and the label says that it does not fit.
    EXPECT_FALSE(TextLayout::Of("Geschwindigkeitsbegrenzung", style, {100, 300})->Fits());

    // Where there are spaces the lines end there, and a Japanese sentence ends them where its script allows.
    StringTables::SetLanguage("en");
    const std::string twoWords = "Privacy policy";
    // The second word can move down whole, so the size stays at 60 and the text takes two lines.
    const auto wrapped = TextLayout::Of(twoWords, style, {TextLayout::Measure(twoWords, style).X * 0.7f, 300});
    EXPECT_EQ(wrapped->FontSize(), 60);
    EXPECT_EQ(wrapped->Lines().size(), 2u);
    // Shrinking by no more than a fifth, it keeps to one line.
    const auto shrunk = TextLayout::Of(twoWords, style, {TextLayout::Measure(twoWords, style).X * 0.9f, 300});
    // One line at 0.9 of the width needs size 54. That is a loss of a tenth, within the fifth
    // allowed.
    EXPECT_NEAR(shrunk->FontSize(), 54, 1);
    EXPECT_EQ(shrunk->Lines().size(), 1u);
    StringTables::SetLanguage("ja");
    const std::string sentence = "フライパンを合体させよう。もっと大きなフライパンになります。";
    const TextStyle paragraph{.Size = 40};
    // The sentence is two and a half boxes long, so it fills three lines at full size.
    const auto lines = TextLayout::Of(sentence, paragraph, {TextLayout::Measure(sentence, paragraph).X / 2.5f, 300});
    EXPECT_EQ(lines->FontSize(), 40);
    EXPECT_EQ(lines->Lines().size(), 3u);
    EXPECT_TRUE(lines->Fits());
}

/// Japanese marks the places between its phrases, and a line ends only there, at whatever width.
TEST_F(TextTest, EndsAMarkedJapaneseLineOnlyBetweenPhrases) {
    StringTables::SetLanguage("ja");
    const std::vector<std::string> phrases{"村の\u200b",   "人たちが\u200b", "コンロ2台と\u200b",
                                           "材料を\u200b", "おいしく\u200b", "してくれます。"};
    std::string sentence;
    for (const std::string& phrase : phrases)
        sentence += phrase;
    const TextStyle style{.Size = 40};
    const float full = TextLayout::Measure(sentence, style).X;
    // A mark takes no room, nor does it show as a box.
    EXPECT_FLOAT_EQ(full, TextLayout::Measure(PhraseMarks::Without(sentence), style).X);

    // Some thirty widths, from a sixth of the sentence up to just below the whole, so that breaks
    // are tried at many places.
    for (float width = full / 6; width < full; width += full / 40) {
        const std::vector<std::string> lines = TextLayout::Of(sentence, style, {width, 1000})->LineTexts();
        EXPECT_GT(lines.size(), 1u) << width;
        // Index of the first phrase not yet found on a line; it runs on from line to line.
        std::size_t phrase = 0;
        for (const std::string& line : lines) {
            std::string expected;
            // Whole phrases are added until they are at least as long as the line. A line that
            // ends after a phrase matches exactly; one cut inside a phrase is shorter than what
            // was gathered, and fails.
            while (phrase < phrases.size() && expected.size() < line.size())
                expected += phrases[phrase++];
            // The mark stays at the end of the line it closes, and the last line carries a
            // newline.
            EXPECT_EQ(line, phrase == phrases.size() ? expected + "\n" : expected) << width;
        }
    }

    // Unmarked, the same sentence breaks where its script allows, as it always has.
    const std::string unmarked = PhraseMarks::Without(sentence);
    // This line stops before "と", inside the third phrase, which the marked sentence would not
    // allow.
    EXPECT_EQ(TextLayout::Of(unmarked, style, {full / 2.4f, 1000})->LineTexts().front(), "村の人たちがコンロ2台");

    // Two strings set one after the other may part where the first one's sentence ends, though no mark stands there.
    const std::string joined = "たまごを\u200b作ります。マージすると\u200b次の\u200bレベルに\u200bなります。";
    // Measured without the mark, which takes no width, so the box holds just the first sentence.
    const float stop = TextLayout::Measure("たまごを作ります。", style).X;
    EXPECT_EQ(TextLayout::Of(joined, style, {stop, 1000})->LineTexts().front(), "たまごを\u200b作ります。");

    // What a reader copies and what a cut leaves keep no mark.
    EXPECT_EQ(Label(sentence)->PlainText(), unmarked);
    Device::SetClipboard(sentence);
    EXPECT_EQ(Device::Clipboard(), unmarked);
    const std::string shortened = TextLayout::Shorten(sentence, style, full / 2);
    EXPECT_TRUE(shortened.ends_with("…") && !PhraseMarks::Has(shortened)) << shortened;
    // Marks are removed even when the text fits and nothing is cut.
    EXPECT_EQ(TextLayout::Shorten("村の\u200b人", style, full), "村の人");
}

/// French keeps a pronoun on the line of the verb that its hyphen ties it to, and a compound word may still part there.
TEST_F(TextTest, KeepsAFrenchPronounOnTheLineOfItsVerb) {
    StringTables::SetLanguage("fr");
    const TextStyle style{.Size = 40};
    // Lays the sentence out at widths 4 apart and collects each different line that ends in a
    // hyphen. The narrowest box is a tenth wider than the word given, so that this word is never
    // split merely for want of room. The word is passed on through data(), so it must be a
    // zero-terminated literal.
    const auto endings = [&](const std::string& sentence, std::string_view word) {
        std::set<std::string> ends;
        for (float width = TextLayout::Measure(word.data(), style).X * 1.1f;
             width < TextLayout::Measure(sentence, style).X; width += 4)
            for (const std::string& line : TextLayout::Of(sentence, style, {width, 1000})->LineTexts())
                if (line.ends_with("-"))
                    ends.insert(line);
        return ends;
    };
    for (const char* sentence : {"Ce compte a été supprimé. Écris-nous si tu as besoin d'aide.",
                                 "Touche-la pour la ranger, puis vas-y\u00a0: sers-la vite."})
        EXPECT_EQ(endings(sentence, "Touche-la"), std::set<std::string>()) << sentence;
    // Starting from the width of "pique-" alone gives boxes too narrow for the whole compound, so
    // that a break at its hyphen can occur.
    EXPECT_TRUE(endings("Un grand pique-nique au bord de l'eau.", "pique-").contains("Un grand pique-"));
}

/// Japanese sets an ellipsis in the middle of a square of its own, where the text font sets it low and narrow.
TEST_F(TextTest, SetsAJapaneseEllipsisAsJapaneseDoes) {
    const TextStyle style{.Size = 100};
    StringTables::SetLanguage("en");
    EXPECT_LT(TextLayout::Measure("…", style).X, 90);
    StringTables::SetLanguage("ja");
    // About the full size of 100, a square like that of other Japanese characters. Tags around the
    // ellipsis must not change which font is chosen.
    for (const char* text : {"…", "<b>…</b>"})
        EXPECT_NEAR(TextLayout::Measure(text, style).X, 101, 1) << text;
}

TEST_F(TextTest, SetsDigitsInTheTextFontRatherThanTheEmojiFont) {
    for (const char* language : {"en", "ja", "ko"}) {
        StringTables::SetLanguage(language);
        // Four digits within 260 at size 100 means at most 65 each. Emoji fonts hold digits too,
        // as the base of keycap emoji, so a search by glyph alone could pick the wrong font.
        EXPECT_LT(TextLayout::Measure("1260", {.Size = 100}).X, 260) << language;
    }
}

TEST_F(TextTest, ReportsAMissingInlineSprite) {
    EXPECT_THROW(TextLayout::Measure("<sprite=nothing>", {}), AssetError);
}

TEST_F(TextTest, APointAtTheCaretLeadsBackToItsOffset) {
    // Rich is off, so "<b>" counts as three plain characters.
    const Ref<Text> label = Label("aş日\n<b>", {.Align = TextAlign::Left, .Rich = false});
    // Offsets count bytes: "a" starts at 0, "ş" at 1, "日" at 3, the newline at 6 and "<" at 7,
    // while 10 is the end. Offsets inside a character are left out, as no caret stands there.
    for (const std::size_t offset : {0, 1, 3, 6, 7, 8, 10})
        EXPECT_EQ(label->OffsetAt(label->CaretAt(offset).Center()), offset);
    EXPECT_FLOAT_EQ(label->CaretAt(0).Min.X, -300);
    EXPECT_EQ(Label("")->OffsetAt({50, 0}), 0u);
}

TEST_F(TextTest, IsTypedOutByCharactersNotByTagsOrBytes) {
    const Ref<Text> label = Label("");
    const Ref<TextReveal> reveal = label->GetNode().Add<TextReveal>(10.0f);
    reveal->ShowText("<b>日本語</b>ok");
    // At ten characters a second, 0.35 seconds show three. All five are out by 0.55 seconds, after
    // which the limit on visible characters is lifted.
    _application.Run(0.35);
    EXPECT_EQ(label->VisibleCharacters(), 3);
    _application.Run(0.2);
    EXPECT_FALSE(reveal->IsTyping());
    EXPECT_EQ(label->VisibleCharacters(), std::nullopt);

    // A mark between phrases is passed over, so that a Japanese line is typed at the pace of its letters.
    reveal->ShowText("村の\u200b人\u200bたち");
    _application.Run(0.35);
    // Three letters are due, but the count includes the mark passed on the way: "村", "の", the mark
    // and "人" make 4.
    EXPECT_EQ(label->VisibleCharacters(), 4);
    _application.Run(0.2);
    EXPECT_FALSE(reveal->IsTyping());
}


/// A name as a player sees its characters: flags, skin tones, emoji joined into one, a letter and its accent.
TEST_F(TextTest, ShortensOnlyBetweenWholeCharacters) {
    const std::vector<std::vector<std::string>> names{
        {"🇩🇪", "🇫🇷", "🇯🇵", "🇧🇷", "🇹🇷", "🇰🇷", "🇪🇸", "🇵🇹"},
        {"A", "n", "n", " ", "👋🏽", "👍🏿", "👏🏻", "🧑🏾‍🍳", "👍🏿", "👏🏻"},
        {"👨‍👩‍👧‍👦", "👩‍❤️‍👨", "🏳️‍🌈", "1️⃣", "👨‍👩‍👧‍👦", "👩‍❤️‍👨", "🏳️‍🌈"},
        {"A", "m", "e\u0301", "l", "i", "e", " ", "Z", "o", "e\u0308", " ", "R", "e\u0301", "n", "e\u0301", "e"},
        {"한", "\u1112\u1161\u11ab", "글", "\u1100\u1173\u11af", "이", "름", "입", "니", "다"},
    };
    const TextStyle style{.Size = 40, .Wrap = false, .MinSize = 32};
    for (const std::vector<std::string>& clusters : names) {
        std::string name;
        // Every prefix that ends between whole characters, without trailing spaces, since a cut
        // drops those before the ellipsis. The empty one stands for a box with room for the
        // ellipsis alone.
        std::set<std::string> whole{""};
        for (const std::string& cluster : clusters) {
            name += cluster;
            std::string prefix = name;
            while (prefix.ends_with(' '))
                prefix.pop_back();
            whole.insert(prefix);
        }
        // Shortening may first shrink the text to MinSize, so the width is measured at that size.
        // In any narrower box the name cannot fit and has to be cut.
        const float full = TextLayout::Measure(name, {.Size = style.MinSize, .Wrap = false}).X;
        for (float width = 20; width < full; width += 6) {
            const std::string shortened = TextLayout::Shorten(name, style, width);
            ASSERT_TRUE(shortened.ends_with("…")) << name << " in " << width;
            EXPECT_TRUE(whole.contains(shortened.substr(0, shortened.size() - std::string_view("…").size())))
                << name << " in " << width << " became " << shortened;
        }
    }
}

TEST_F(TextTest, CleansWhatOthersWroteForOneLineOrForSeveral) {
    // Printable keeps line breaks and spacing, turning a tab into a space and "\r\n" into one
    // newline; OneLine also joins lines, collapses runs of spaces and trims the ends. Both drop
    // direction controls, byte order marks and invalid bytes. Of an escape sequence only the
    // control byte goes, so "[31m" remains.
    const struct {
        std::string Written;
        std::string OneLine;
        std::string Printable;
    } cases[]{
        {"\u202Eevil\u202C \u2067live\u2069", "evil live", "evil live"},
        {std::string("nul\0bel\aesc\x1b[31mdel\x7f", 20), "nulbelesc[31mdel", "nulbelesc[31mdel"},
        {"two\nlines\r\nand\rthree\tand a tab", "two lines and three and a tab", "two\nlines\nand\nthree and a tab"},
        {"  spaced  \n\n out ", "spaced out", "  spaced  \n\n out "},
        {"bad \xff\xfe bytes", "bad bytes", "bad  bytes"},
        {"\uFEFFmarked\uFEFF \uFEFF\nout", "marked out", "marked \nout"},
    };
    for (const auto& [written, line, printable] : cases) {
        EXPECT_EQ(Utf8::OneLine(written), line);
        EXPECT_EQ(Utf8::Printable(written), printable);
    }
}

TEST_F(TextTest, ShortensAWrappedTextToItsBoxAndARunOfJoinedEmojiBetweenThem) {
    const TextStyle style{.Size = 40, .MinSize = 32};
    std::string paragraphs;
    for (int line = 1; line <= 60; ++line)
        paragraphs += fmt::format("Line {} of a long letter, which wraps in a narrow box.\n", line);
    const Vector2 box{400, 600};
    const std::string shortened = TextLayout::Shorten(paragraphs, style, box);
    ASSERT_TRUE(shortened.ends_with("…"));
    EXPECT_TRUE(paragraphs.starts_with(shortened.substr(0, shortened.size() - std::string_view("…").size())));
    EXPECT_LE(TextLayout::Measure(shortened, style, box.X).Y, box.Y);
    // A cut that came far too early would pass the checks above, so the kept text must also fill
    // more than 480 of the 600.
    EXPECT_GT(TextLayout::Measure(shortened, style, box.X).Y, box.Y * 0.8f);
    EXPECT_EQ(TextLayout::Shorten("A short letter.", style, box), "A short letter.");

    // Two hundred emoji joined into one character have no font of their own, and show side by side.
    std::string joined = "😀";
    for (int emoji = 1; emoji < 200; ++emoji)
        joined += "\u200d😀";
    const std::string cut = TextLayout::Shorten(joined, style, 300);
    ASSERT_TRUE(cut.ends_with("…"));
    const std::string kept = cut.substr(0, cut.size() - std::string_view("…").size());
    // The cut must fall between emoji: a joiner left at the end would make this fail.
    EXPECT_TRUE(kept.starts_with("😀") && kept.ends_with("😀")) << kept;
    EXPECT_TRUE(joined.starts_with(kept));
    // Measured at the least size, since the text may shrink that far before it is cut.
    EXPECT_LE(TextLayout::Measure(cut, {.Size = style.MinSize, .Wrap = false}).X, 300);
}

} // namespace
} // namespace Korvel::Engine
