/*
 * Checks the small helper libraries for tweening, text, lists and enums by calling them directly
 * and comparing results. The cases share no state, need no running application and can run in any
 * order. Most expected values are worked by hand, so a change to a formula or to a word boundary
 * rule shows up as a wrong number or string.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "framework/utilities/EnumExtension.h"
#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/StringExtensions.h"
#include "framework/utilities/TweenUtil.h"

namespace Korvel {
namespace {

TEST(TweenUtil, EveryCurveJoinsItsEndsAndKnownPointsHold) {
    using namespace TweenUtil;
    for (const Ease ease : EnumValues<Ease>()) {
        // Times outside the duration are held at the ends: -1 gives the start, 10, and 2 gives
        // start plus change, 10 + 20 = 30. The tolerance leaves room for curves that only come
        // close to their ends.
        EXPECT_NEAR(Calculate(ease, -1, 10, 20), 10, 0.02) << EnumName(ease);
        EXPECT_NEAR(Calculate(ease, 2, 10, 20), 30, 0.02) << EnumName(ease);
    }
    // The arguments are time, start, change and an optional duration. Half way, QuadIn gives 10 +
    // 20 * 0.25 = 15.
    EXPECT_EQ(QuadIn(0.5f, 10, 20), 15);
    // With a duration of 2, time 1 is half way: 8 * (1 - 0.5^3) = 7.
    EXPECT_EQ(CubicOut(1, 0, 8, 2), 7);
    EXPECT_EQ(QuartInOut(0.25f, 0, 32), 1);
    // The first half is an ease-out over half the change: 32 * (1 - 0.5^5) = 31.
    EXPECT_EQ(QuintOutIn(0.25f, 0, 64), 31);
    EXPECT_EQ(ExpoOut(1, 10, 20), 30);
    EXPECT_EQ(SineInOut(0.2f, 0, 1), SineOutIn(0.2f, 0, 1));
    // A value outside the enum falls back to a straight line that is not held at the end: 10 * 3 /
    // 2 = 15.
    EXPECT_EQ(Calculate(static_cast<Ease>(99), 3, 0, 10, 2), 15);
}

TEST(StringExtensions, ReplacesOnlyWholeWords) {
    const std::pair<const char*, const char*> cases[] = {{"a cat, cats", "a dog, cats"},
                                                         {"écat caté 1cat", "écat caté 1cat"},
                                                         {"catcat", "catdog"},
                                                         {"ca", "ca"},
                                                         {"«cat»\xff", "«dog»\xff"}};
    for (const auto& [text, replaced] : cases)
        EXPECT_EQ(StringExtensions::ReplaceWholeWord(text, "cat", "dog"), replaced);
}

TEST(StringExtensions, ChangesTheFirstCharacterByCulture) {
    EXPECT_EQ(StringExtensions::FirstCharToUpperCase("été"), "Été");
    // Turkish pairs i with a dotted capital, so the culture argument changes the result.
    EXPECT_EQ(StringExtensions::FirstCharToUpperCase("iki", "tr"), "İki");
    EXPECT_EQ(StringExtensions::FirstCharToLowerCase("III"), "iII");
    EXPECT_EQ(StringExtensions::FirstCharToLowerCase(""), "");
}

TEST(StringExtensions, ComparesByOperatorText) {
    std::string held;
    for (const char* logic : {">", ">=", "<", "<=", "==", "!="}) {
        // Each operator yields three digits, for 2, 3 and 4 against 3; ">" holds only for 4 and
        // gives 001.
        for (const int x : {2, 3, 4})
            held += StringExtensions::Operator(logic, x, 3) ? '1' : '0';
        held += ' ';
    }
    EXPECT_EQ(held, "001 011 100 110 010 101 ");
    EXPECT_THROW(StringExtensions::Operator("=>", 3, 3), std::invalid_argument);
}

TEST(ListExtensions, ShufflingMovesEveryElement) {
    for (int seed = 0; seed < 20; ++seed) {
        // Sizes run from 2 to 6. One element alone could not move, so 2 is the least that can
        // pass.
        std::vector<int> list(2 + seed % 5);
        std::iota(list.begin(), list.end(), 0);
        ListExtensions::Shuffle(list, seed);
        for (int index = 0; index < std::ssize(list); ++index)
            EXPECT_NE(list[index], index);
    }
}

enum class Fruit { None, Apple };

TEST(EnumExtension, TellsAMemberWithoutAttributeFromANumberWithoutMember) {
    const EnumAttributes<Fruit, std::string> templates{{Fruit::Apple, "AppleItem"}};
    EXPECT_EQ(EnumExtension::GetCustomAttribute(Fruit::Apple, templates), "AppleItem");
    // None is a member with no entry, which gives an empty result; 7 is no member at all and
    // throws.
    EXPECT_FALSE(EnumExtension::GetCustomAttribute(Fruit::None, templates));
    EXPECT_THAT([&] { EnumExtension::GetCustomAttribute(static_cast<Fruit>(7), templates); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Fruit not found.")));
}

} // namespace
} // namespace Korvel
