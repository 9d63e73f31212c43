#include "framework/Util/LMStringUtil.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using lorimat::LMStringUtil;

namespace {

struct SplitCase {
    const char* text;
    const char* delimiters;
    std::vector<std::string> pieces;
};

TEST(LMStringUtilTest, SplitDropsEmptyPieces) {
    const SplitCase cases[] = {
        {"/sdcard//box/", "/", {"sdcard", "box"}},
        {"", "/", {}},
        {"///", "/", {}},
        {"a,b;c", ",;", {"a", "b", "c"}},
        {"no delimiter", "/", {"no delimiter"}},
        {"a b", "", {"a b"}},
        {";;a;;b;;", ";", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LMStringUtil::split(c.text, c.delimiters), c.pieces) << '"' << c.text << '"';
}

TEST(LMStringUtilTest, SplitOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<bool> ok(4, true);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &ok] {
            std::string path = "/a" + std::to_string(t) + "/b/c" + std::to_string(t);
            for (int i = 0; i < 2000; ++i) {
                auto pieces = LMStringUtil::split(path, "/");
                if (pieces.size() != 3 || pieces[0] != "a" + std::to_string(t)) ok[t] = false;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (bool each : ok)
        EXPECT_TRUE(each);
}

struct ReplaceCase {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
};

TEST(LMStringUtilTest, ReplaceScansLeftToRightWithoutRevisiting) {
    const ReplaceCase cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},    {"aaa", "", "b", "aaa"},      {"", "a", "b", ""},
        {"a\\b\\c", "\\", "/", "a/b/c"}, {"a///b", "//", "/", "a//b"}, {"balloon_%d.png", "%d", "12", "balloon_12.png"},
        {"abcabc", "abc", "", ""},       {"xyz", "q", "r", "xyz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LMStringUtil::replace(c.text, c.from, c.to), c.result) << c.text;
}

struct BetweenCase {
    const char* text;
    const char* first;
    const char* second;
    const char* result;
};

TEST(LMStringUtilTest, StringBetweenUsesIndexOfSecondAsLength) {
    const BetweenCase cases[] = {
        {"abXdeYgh", "X", "Y", "XdeYg"},  // marker at 2, second at 5: five characters from 2
        {"abXdeYgh", "Q", "Y", ""},       // first absent
        {"abXdeYgh", "X", "Q", "XdeYgh"}, // second absent: to the end
        {"XY", "X", "Y", "X"},
        {"abcdXY", "X", "Y", "XY"}, // length 5 cut at the end of the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(LMStringUtil::stringBetween(c.text, c.first, c.second), c.result) << c.text;
}

struct Utf8Case {
    std::wstring wide;
    std::string bytes;
};

TEST(LMStringUtilTest, WStrToUTF8) {
    const Utf8Case cases[] = {
        {L"A", "\x41"},
        {std::wstring(1, wchar_t(0xE9)), "\xC3\xA9"},
        {std::wstring(1, wchar_t(0x7FF)), "\xDF\xBF"},
        {std::wstring(1, wchar_t(0x800)), "\xE0\xA0\x80"},
        {std::wstring(1, wchar_t(0x4E2D)), "\xE4\xB8\xAD"},
        {std::wstring(1, wchar_t(0xD800)), "\xED\xA0\x80"}, // surrogates are encoded like any value
        {std::wstring(1, wchar_t(0x10000)), "\xF0\x90\x80\x80"},
        {std::wstring(1, wchar_t(0x10FFFF)), "\xF4\x8F\xBF\xBF"},
        {std::wstring(1, wchar_t(0x110000)), "?"},
        {std::wstring(1, wchar_t(-1)), "?"},
        {L"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LMStringUtil::WStrToUTF8(c.wide), c.bytes);
        std::string out = "stale";
        LMStringUtil::WStrToUTF8(out, c.wide);
        EXPECT_EQ(out, c.bytes);
    }
}

TEST(LMStringUtilTest, ByteWideConversions) {
    EXPECT_EQ(LMStringUtil::valueOf(std::string("\xE9")), "\xC3\xA9");
    EXPECT_EQ(LMStringUtil::valueOf(std::string("ab")), "ab");
    std::wstring wide = LMStringUtil::s2ws("\xFF"
                                           "a");
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], wchar_t(0xFF));
    EXPECT_EQ(LMStringUtil::ws2s(std::wstring(1, wchar_t(0x141))), "\x41");
}

TEST(LMStringUtilTest, CreateWithFormat) {
    EXPECT_EQ(LMStringUtil::createWithFormat("balloon_%d.png", 3), "balloon_3.png");
    EXPECT_EQ(LMStringUtil::createWithFormat("%s.%s", "ns", "key"), "ns.key");
    EXPECT_EQ(LMStringUtil::createWithFormat("%.2f", 1.5), "1.50");
    EXPECT_EQ(LMStringUtil::createWithFormat("plain"), "plain");
    // Output longer than the buffer is cut to 102399 characters.
    std::string big(200000, 'x');
    EXPECT_EQ(LMStringUtil::createWithFormat("%s", big.c_str()).size(), 102399u);
}

TEST(LMStringUtilTest, NumberConversions) {
    EXPECT_EQ(LMStringUtil::valueOf(-42), "-42");
    EXPECT_EQ(LMStringUtil::valueOf(1234567890123L), "1234567890123");
    EXPECT_EQ(LMStringUtil::valueOf(1.5f), "1.5");
    EXPECT_EQ(LMStringUtil::valueOf(0.1f), "0.1");
    EXPECT_EQ(LMStringUtil::valueOf(1234567.0f), "1.23457e+06");
    EXPECT_EQ(LMStringUtil::parseInt("  -12abc"), -12);
    EXPECT_EQ(LMStringUtil::parseInt("abc"), 0);
    EXPECT_EQ(LMStringUtil::parseLong("9000000000"), 9000000000L);
    EXPECT_DOUBLE_EQ(LMStringUtil::parseDouble(" 2.5e1x"), 25.0);
    EXPECT_FLOAT_EQ(LMStringUtil::parseFloat("0.25"), 0.25f);
}

TEST(LMStringUtilTest, NumbersOutOfRangeAnswerTheNearestValue) {
    struct Case {
        const char* text;
        int asInt;
        unsigned asUnsigned;
        long asLong;
        float asFloat;
    } cases[] = {
        {"2147483647", INT_MAX, 2147483647u, 2147483647L, 2147483647.0f},
        {"2147483648", INT_MAX, 2147483647u, 2147483648L, 2147483648.0f},
        {"-2147483649", INT_MIN, 2147483648u, -2147483649L, -2147483649.0f},
        {"99999999999999999999999", INT_MAX, 2147483647u, LONG_MAX, 1e23f},
        {"-99999999999999999999999", INT_MIN, 2147483648u, LONG_MIN, -1e23f},
        {"1e39", 1, 1u, 1L, HUGE_VALF},
        {"-1e300", -1, 4294967295u, -1L, -HUGE_VALF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LMStringUtil::parseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(LMStringUtil::parseUnsignedInt(c.text), c.asUnsigned) << c.text;
        EXPECT_EQ(LMStringUtil::parseLong(c.text), c.asLong) << c.text;
        EXPECT_FLOAT_EQ(LMStringUtil::parseFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(LMStringUtilTest, StartWithAndEmptiness) {
    EXPECT_TRUE(LMStringUtil::startWith("resource-android/x", "resource-android/"));
    EXPECT_TRUE(LMStringUtil::startWith("abc", ""));
    EXPECT_FALSE(LMStringUtil::startWith("ab", "abc"));
    EXPECT_FALSE(LMStringUtil::startWith("xabc", "abc"));
    EXPECT_TRUE(LMStringUtil::isNotEmpty("a"));
    EXPECT_FALSE(LMStringUtil::isNotEmpty(""));
}

} // namespace
