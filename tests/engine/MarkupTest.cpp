/*
 * Checks how marked-up text becomes plain text or paragraphs of styled spans, mostly through
 * tables of input and expected result.
 */
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {

TEST(Markup, DropsTagsAndShowsAnythingElse) {
    // A known, well-formed tag disappears even if it is never closed or opened, and a break
    // becomes a newline. An unknown name or a bad value leaves the tag in the text, and each byte
    // of a cut-off character shows as a replacement mark.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<b>Go</b><br>on\r\nnow", "Go\non\nnow"},
        {"<color=#FD0>never closed", "never closed"},
        {"</color></b></indent>never opened", "never opened"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<blink>a<color=#12>b<color=#GGG>c<indent=x>d<b", "<blink>a<color=#12>b<color=#GGG>c<indent=x>d<b"},
        {"5<sprite name=\"🍳\"><sprite=🍳>!", "5!"},
        {"cut \xe2\x82", "cut \uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Markup::Strip(text), shown) << text;
}

TEST(Markup, ReadsEveryFormOfColour) {
    // Names ignore case and quotes. Short forms double each digit, so #FD0 is ffdd00, and a fourth
    // digit or a fourth pair is the alpha: 33 gives 0x33 / 255 = 0.2.
    const std::pair<std::string, Color> cases[] = {
        {"green", Color::Hex(0x00ff00)},   {"\"Red\"", Color::Hex(0xff0000)},
        {"#FD0", Color::Hex(0xffdd00)},    {"#0000", Color::Hex(0, 0)},
        {"#12abEF", Color::Hex(0x12abef)}, {"#12abef33", Color::Hex(0x12abef, 0x33 / 255.0f)},
    };
    for (const auto& [value, color] : cases)
        EXPECT_EQ(Markup::Parse("<color=" + value + ">x")[0].Spans.at(0).Color, color) << value;
}

TEST(Markup, TagsNestAndOutlastALineBreak) {
    const auto paragraphs = Markup::Parse("<indent=10%><color=red>a<color=blue><b>b</b></color><br>c</indent><br>d");
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].Spans.at(1).Color, Color::Hex(0x0000ff));
    EXPECT_TRUE(paragraphs[0].Spans.at(1).IsBold);
    // Closing blue returns to the red around it, which carries over the break, as does the indent
    // until its own closing tag.
    EXPECT_EQ(paragraphs[1].Spans.at(0).Color, Color::Hex(0xff0000));
    EXPECT_FALSE(paragraphs[1].Spans.at(0).IsBold);
    EXPECT_FLOAT_EQ(paragraphs[1].Margin.Share, 0.1f);
    EXPECT_FLOAT_EQ(paragraphs[2].Margin.Share, 0);
}

TEST(Markup, LeavesWhatPlayersWroteAlone) {
    const std::string name = "<color=#0000><sprite=nothing><br>";
    const auto paragraphs = Markup::Parse(name, false);
    // With tags switched off even the break is plain text, so one paragraph holds the whole name.
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].Text, name);
}

} // namespace Korvel::Engine
