/*
 * Holds the JSON views, the writer and the parser to fixed results, and where it can to those of
 * nlohmann::json. The first tests read and change objects through views and compare what the
 * getters return or what JSON() writes. The later ones feed texts to the parser, short and long,
 * whole and broken, shallow and deep. For long texts the library is the measure: both must build
 * equal trees and refuse the same faults, so a change to the separate path for them shows up as a
 * difference.
 */
#include "framework/json/JsonEditableData.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"
#include "framework/json/JsonText.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(JsonView, NumbersFromTextSuitEveryGetterAndAFractionNoWholeOne) {
    const JsonEditableData data(R"({"a":2.5,"b":-3.5,"c":4.0,"big":3e9,"huge":1e19,"none":null,"text":"3"})");
    // A fraction is no whole number, as a text is none: rounded, a level of 0.5 would be one never reached.
    EXPECT_FALSE(data.GetInt("a") || data.GetLong("b") || data.GetNumber("a") || data.GetInt("b"));
    // 4.0 has no fraction, so it counts as a whole number for both getters, though it is written
    // with a point.
    EXPECT_EQ(data.GetInt("c"), 4);
    EXPECT_EQ(data.GetLong("c"), 4);
    EXPECT_EQ(data.GetFloat("a"), 2.5f);
    EXPECT_EQ(data.GetNumber("big"), 3'000'000'000);
    // A number that is whole but out of range throws instead of coming back empty: 3e9 is past the
    // 2147483647 of a 32-bit int, and 1e19 past the roughly 9.2e18 of a signed 64-bit one.
    EXPECT_THROW(data.GetInt("big"), JsonError);
    EXPECT_THROW(data.GetLong("huge"), JsonError);
    EXPECT_THROW(data.GetDate("text"), DateFormatError);
    // The getters are tested for holding a value, not for what it is, so a zero or false found
    // here would fail too. A null, a missing key and a wrong kind come back empty alike.
    EXPECT_FALSE(data.GetInt("none") || data.GetInt("text") || data.GetInt("absent") || data.GetString("a") ||
                 data.GetBoolean("a") || data.GetData("none"));
    // ContainsKey tells a stored null from a missing key, which the getters above do not.
    EXPECT_TRUE(data.ContainsKey("none"));
}

TEST(JsonView, NumbersFromCodeKeepTheirKind) {
    JsonEditableData data;
    data.AddNumber("int", 5).AddNumber("long", std::int64_t{5}).AddNumber("float", 2.5f).AddNumber("whole", 2.0f);
    // A number added from code answers to the getter of its own type, so an int is not found as a
    // long. GetNumber goes by value instead: the float 2.0 comes back as 2, while 2.5 gives
    // nothing.
    EXPECT_FALSE(data.GetLong("int") || data.GetInt("long") || data.GetInt("float") || data.GetDouble("float") ||
                 data.GetNumber("float"));
    EXPECT_EQ(data.GetNumber("int"), 5);
    EXPECT_EQ(data.GetNumber("long"), 5);
    EXPECT_EQ(data.GetNumber("whole"), 2);
}

TEST(JsonView, ListsSkipOtherKinds) {
    JsonEditableData data(R"({"mixed":[1,"x",2.6,null,{"a":true},3.0]})");
    data.AddNumberList("typed", std::vector{7, 8}).AddObjectList("views", {JsonData()});
    // Entries that do not fit are left out, not turned into zeros: of 1, "x", 2.6, null, an object
    // and 3.0, the whole numbers are 1 and 3.
    EXPECT_THAT(data.GetIntList("mixed"), Optional(ElementsAre(1, 3)));
    EXPECT_THAT(data.GetDoubleList("mixed"), Optional(ElementsAre(1.0, 2.6, 3.0)));
    EXPECT_THAT(data.GetStringList("mixed"), Optional(ElementsAre("x")));
    EXPECT_EQ(data.GetDataList("mixed")->at(0).GetBoolean("a"), true);
    EXPECT_THAT(data.GetIntList("typed"), Optional(ElementsAre(7, 8)));
    // A list that was added as another kind looks the same to a getter as one that is missing.
    EXPECT_FALSE(data.GetObjectList("typed") || data.GetDataList("views") || data.GetIntList("absent"));
}

TEST(JsonView, ViewsOfViewsShareWhileViewsOfMapsCopy) {
    const JsonEditableData parsed(R"({"inner":{"a":1}})");
    // The inner object comes out of a parsed tree as a copy, so removing its key leaves the parent
    // untouched.
    JsonEditableData(*parsed.GetData("inner")).Remove("a");
    EXPECT_EQ(parsed.JSON(), R"({"inner":{"a":1}})");

    const JsonData converted(*parsed.BaseData());
    // In a view built from the base data the nested view is shared, so the added flag appears in
    // its parent. The parsed source stays as it was, since building the view copied it.
    JsonEditableData(*converted.GetData("inner")).AddBoolean("b", true);
    EXPECT_EQ(converted.JSON(), R"({"inner":{"a":1,"b":true}})");
    EXPECT_EQ(parsed.JSON(), R"({"inner":{"a":1}})");
}

TEST(JsonView, WritesInInsertionOrderAndWholeNumbersBare) {
    JsonEditableData data(R"({"z":1, "old":0, "a":[2.0,-0.0,0.25], "s":"é\n\"["})");
    // Adding under an existing key moves it to the end: "old" was read second but is written after
    // "s". The float 0.1 is written as 0.1, without the extra digits that widening it to a double
    // would bring.
    data.AddNumber("old", 0.1f).AddDate("at", {2024, 5, 5}).AddJSONStringAsObject("raw", "");
    EXPECT_EQ(data.JSON(), R"({"z":1,"a":[2,0,0.25],"s":"é\n\"[","old":0.1,"at":"2024-05-05T00:00:00Z","raw":null})");
    // A text whose root is a list leaves an empty object here and does not throw.
    EXPECT_EQ(JsonEditableData("[1]").JSON(), "{}");
}

TEST(JsonView, TextsWholeNumbersAndFlagsAreWrittenAsTheLibraryWritesThem) {
    // Each byte that ends the plain ASCII that is written as it stands, and letters and bytes past it.
    std::vector<std::string> texts{"",     "Post-17",           " ~", "\"",     "\\",   "/",    "\x7F",
                                   "\x1F", "\n\t\b\f\r",        "é",  "\u200B", "\xFF", "\xC3", "ab\xE2\x82",
                                   "a\"b", std::string(1, '\0')};
    // From 0x80 on, the appended byte alone is no valid UTF-8, so these texts also cover the
    // replacement of broken bytes.
    for (int letter = 0; letter < 256; ++letter)
        texts.push_back(fmt::format("Gift {}", static_cast<char>(letter)));
    for (const std::string& text : texts) {
        // The same text serves as key, value and list entry, so that the writing of all three is
        // compared.
        Json tree = Json::object();
        tree[text] = text;
        tree["list"] = std::vector<std::string>{text, "plain"};
        // The numbers include both ends of the signed 64-bit range and the unsigned maximum, which
        // does not fit into it.
        tree["numbers"] = {0, -1, 7, INT64_MIN, INT64_MAX, UINT64_MAX, true, false, nullptr, 0.5};
        EXPECT_EQ(JsonText::Write(tree), tree.dump(-1, ' ', false, Json::error_handler_t::replace))
            << testing::PrintToString(text);
    }
}

TEST(JsonView, MalformedTextOfAnyLengthOrDepthIsAnError) {
    const std::size_t many = 200'000;
    // With 200'000 open brackets, a parser that calls itself for each level could run out of
    // stack, so such depth has to end in an ordinary error. 1e999 is too large for a double.
    for (const std::string& text :
         std::vector<std::string>{"{", "{}x", "{\"a\":1e999}", "\"\xff\"", std::string(many, '['),
                                  std::string(many, '[') + std::string(many, ']'), '"' + std::string(many, 'x')})
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text.substr(0, 20);
    EXPECT_NO_THROW(JsonValue::Parse("\"\\\"" + std::string(many, '[') + '"'));
}

TEST(JsonView, NestingIsReadToTheLimitAndRefusedOnePast) {
    // Even levels open a list and odd ones an object, and the second loop closes them in reverse:
    // depth 3 gives [{"a":[1]}].
    const auto nested = [](int depth, std::string_view inside = "") {
        std::string text;
        for (int level = 0; level < depth; ++level)
            text += level % 2 ? "{\"a\":" : "[";
        text += inside.empty() ? "1" : inside;
        for (int level = depth - 1; level >= 0; --level)
            text += level % 2 ? "}" : "]";
        return text;
    };
    constexpr int limit = JsonParser::MaxDepth;
    EXPECT_NO_THROW(JsonValue::Parse(nested(limit)));
    EXPECT_THROW(JsonValue::Parse(nested(limit + 1)), JsonError);
    // ParseOrDiscard keeps the same limit, but reports the failure through a discarded value where
    // Parse throws.
    EXPECT_FALSE(JsonParser::ParseOrDiscard(nested(limit)).is_discarded());
    EXPECT_TRUE(JsonParser::ParseOrDiscard(nested(limit + 1)).is_discarded());
    // Brackets in a text, after an escaped quote too, are letters.
    EXPECT_NO_THROW(JsonValue::Parse(nested(limit, R"("[{\"[{")")));
}

TEST(JsonView, LongTextsReadAsTheLibraryReadsThemAndFailWhereItFails) {
    // Texts from some length on are read apart from the library, which builds them a letter at a time.
    const std::string many(5000, 'W');
    const std::vector<std::string> good{
        '"' + many + '"',
        R"({"a":")" + many + R"(\"\\\/\b\f\n\r\t\u0000\u00e9\u20AC\ud83d\ude00é€😀","b":[")" + many + R"(",1]})",
        R"({")" + many + R"(":")" + many + R"(\\"})",
        R"(["short",")" + many + R"(",{"x":")" + many + R"("},"short"])",
    };
    for (const std::string& text : good)
        EXPECT_EQ(JsonParser::Parse(text), Json::parse(text)) << text.substr(0, 20);
    // Each fault sits between two runs of 5000 letters, far from both ends of the text. The
    // library has to refuse it as well, which proves that the case itself is broken.
    for (const std::string_view bad : {"\\x", "\\u12", "\\u12G4", "\\ud800", "\\udc00x", "\\ud800\\u0041", "\x01",
                                       "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\xff"}) {
        const std::string text = R"({"a":[")" + many + std::string(bad) + many + R"("]})";
        EXPECT_THROW(JsonParser::Parse(text), MalformedJson) << bad;
        EXPECT_THROW(Json::parse(text), Json::exception) << bad;
    }
    // The account of the fault is the library's, of the whole text.
    const std::string broken = R"({"a":")" + many + R"(" "b":1})";
    // Six letters come before the run, so it ends at column 5006 and its closing quote is 5007.
    // After a space the stray "b" takes 5009 to 5011, and the error is counted at its end.
    try {
        JsonParser::Parse(broken);
        ADD_FAILURE();
    } catch (const MalformedJson& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("column 5011"));
    }
}

TEST(JsonView, EveryByteAndEscapeInALongTextReadsAsTheLibraryReadsIt) {
    // Each lead byte with the bounds of what may follow it, and each escape, at each place of an eight-byte word of a
    // text of 1 KB and more, in the middle of a list or at the very end of the text.
    std::vector<std::string> pieces;
    for (int lead = 0; lead < 256; ++lead) {
        const auto letter = static_cast<char>(lead);
        pieces.push_back({'\\', letter});
        // A byte below 0x80 is a whole letter by itself, so it goes in with a plain w after it and
        // skips the longer sequences.
        if (lead < 0x80) {
            pieces.push_back({letter, 'w'});
            continue;
        }
        // As many more as the lead byte asks for, or one short of them.
        const std::string rest(lead >= 0xF0 ? 2 : lead >= 0xE0 ? 1 : 0, '\x80');
        // The second byte takes values on both sides of the bounds, which depend on the lead byte.
        // For 0xE0 this gives E0 9F 80 and E0 A0 80, of which the second is valid UTF-8 and the
        // first is not.
        for (const int next : {0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0}) {
            pieces.push_back(std::string{letter, static_cast<char>(next)} + rest);
            if (!rest.empty())
                pieces.push_back(pieces.back().substr(0, pieces.back().size() - 1));
        }
    }
    // The bounds of the later bytes.
    for (const std::string_view later :
         {"\xE1\x80\x7F", "\xE1\x80\xC0", "\xF1\x80\x7F\x80", "\xF1\x80\xC0\x80", "\xF1\x80\x80\x7F",
          "\xF1\x80\x80\xC0", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xC0"})
        pieces.emplace_back(later);
    for (const std::string_view escape : {"\\u0000",        "\\u001f",        "\\u007F",   "\\u0080",
                                          "\\u07ff",        "\\u0800",        "\\uFFFF",   "\\uD7FF",
                                          "\\uE000",        "\\uDBFF",        "\\uDC00",   "\\ud800\\udbff",
                                          "\\udbff\\udfff", "\\ud800\\uE000", "\\ud800\\", "\\ud800\\u",
                                          "\\ud800x",       "\\u00g0",        "\\u",       "\\\\\"",
                                          "\\\\\\\"",       "\\\\\\\\\"",     "\\\\\\"})
        pieces.emplace_back(escape);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // The run grows from 1024 to 1032 letters and starts over. As 9 is odd, each length meets
        // both shapes: indexes 4 and 13 both give 1028, the first as a bare text and the second
        // inside a list.
        const std::string letters = std::string(1024 + index % 9, 'w') + pieces[index];
        const std::string text = index % 2 ? R"(["a",")" + letters + R"(",1])" : '"' + letters + '"';
        // The library decides what is expected, so the pieces need no note of which of them are
        // valid.
        const Json library = Json::parse(text, nullptr, false);
        if (library.is_discarded())
            EXPECT_THROW(JsonParser::Parse(text), MalformedJson) << testing::PrintToString(pieces[index]);
        else
            EXPECT_EQ(JsonParser::Parse(text), library) << testing::PrintToString(pieces[index]);
    }
}

TEST(JsonView, TextsOfTheNamedMembersAreCutToWholeLettersAndTheRestKept) {
    // Names match without regard to case, and the limit of 10 counts bytes once escapes are read.
    // The three bytes of € would take places 10 to 12, so the cut falls back to the nine digits.
    // BODY has exactly 10 bytes and stays whole, and é takes two, which leaves room for eight y.
    const JsonParser::Cut cut{{"Title", "body"}, 10};
    std::string written = "as it was";
    const std::string longest = "\"123456789€" + std::string(5000, 'x') + '"';
    const std::string text = R"([{"ID":)" + longest + R"(,"title":)" + longest +
                             R"(,"BODY":"1234567890","Rule":{"Title":"\u00e9)" + std::string(20, 'y') + R"("}}])";
    const Json tree = JsonParser::Parse(text, cut, &written);
    EXPECT_EQ(tree[0]["ID"], Json::parse(longest));
    EXPECT_EQ(tree[0]["title"], "123456789…");
    EXPECT_EQ(tree[0]["BODY"], "1234567890");
    EXPECT_EQ(tree[0]["Rule"]["Title"], "éyyyyyyyy…");
    EXPECT_EQ(JsonParser::Parse(written), tree);
    // The rewritten text carries the long ID in full but the title cut, so it is little longer
    // than one of the two.
    EXPECT_LT(written.size(), longest.size() + 100);

    written = "as it was";
    // Where nothing is cut, the output string is left alone, so a caller must not take it for the
    // text that was read.
    EXPECT_EQ(JsonParser::Parse(R"({"Title":"short"})", cut, &written), Json::parse(R"({"Title":"short"})"));
    EXPECT_EQ(written, "as it was");
    // What is cut away must still be a text that the library would read.
    EXPECT_THROW(JsonParser::Parse(R"({"Title":")" + std::string(5000, 'x') + "\xff\"}", cut), MalformedJson);
}

} // namespace
} // namespace Korvel
