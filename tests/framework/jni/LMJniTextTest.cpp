/*
 * Checks the conversion between standard UTF-8 and the modified UTF-8 that JNI uses for strings.
 * Valid text is taken from one table and converted both ways, while malformed input is tested in
 * one direction at a time and must turn into replacement characters.
 */
#include "framework/jni/LMJniText.h"

#include <gtest/gtest.h>

using lorimat::LMJniText;

namespace {

// In modified UTF-8 a zero byte becomes C0 80, and a character above U+FFFF becomes two three-byte
// surrogates: U+1F600 is D83D DE00 in UTF-16, so F0 9F 98 80 becomes ED A0 BD ED B8 80.
struct TextCase {
    const char* name;
    std::string utf8;
    std::string modified;
};

// Valid UTF-8 and its modified form; each converts both ways.
const TextCase kRoundTrips[] = {
    {"ascii", "abc", "abc"},
    {"empty", "", ""},
    {"zero byte", std::string("a\0b", 3),
     "a\xC0\x80"
     "b"},
    {"two-byte", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
    {"outside the basic plane", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
    {"mixed", "x\xF0\x9F\x98\x80\xE4\xB8\xAD", "x\xED\xA0\xBD\xED\xB8\x80\xE4\xB8\xAD"},
};

// GoogleTest finds this by the argument's namespace and prints the case name in failures.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class JniTextRoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(JniTextRoundTrip, ConvertsBothWays) {
    const TextCase& c = GetParam();
    EXPECT_EQ(LMJniText::toModifiedUtf8(c.utf8), c.modified);
    // A plain C string is enough here, as the modified form holds no zero byte even for "a\0b".
    EXPECT_EQ(LMJniText::fromModifiedUtf8(c.modified.c_str()), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, JniTextRoundTrip, ::testing::ValuesIn(kRoundTrips), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores, so "two-byte" becomes "two_byte".
    // Names must still differ after this.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(JniText, MalformedUtf8BecomesReplacementCharacters) {
    // A broken sequence gives one replacement character as a whole, and the text after it is kept:
    // E4 followed by "a" loses only the E4. F4 90 80 80 would be U+110000, just past the last code
    // point.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"\xFF", kReplacement},
        {"a\xE4\xB8", "a" + kReplacement},
        {"\xE4"
         "a",
         kReplacement + "a"},
        {"\xC0\x80", kReplacement},     // overlong zero is not standard UTF-8
        {"\xED\xA0\xBD", kReplacement}, // an encoded surrogate is not standard UTF-8
        {"\xF4\x90\x80\x80", kReplacement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LMJniText::toModifiedUtf8(c.in), c.out) << c.in;
}

TEST(JniText, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    EXPECT_EQ(LMJniText::fromModifiedUtf8("\xED\xA0\xBD"
                                          "a"),
              kReplacement + "a");
    EXPECT_EQ(LMJniText::fromModifiedUtf8("\xED\xB8\x80"), kReplacement);
    EXPECT_EQ(LMJniText::fromModifiedUtf8(nullptr), "");
}

} // namespace
