/*
 * Checks LMString: searching, slicing and replacing within ranges, conversions, creation and
 * copying, files and paths, and splitting into arrays. Strings made on the stack belong to the
 * test, while those from the create calls belong to the autorelease pool, which the fixture drains
 * after each test. The stringBy methods return a new string and leave the receiver as it was;
 * substringWithRange(), replace() and append() change it in place.
 */
#include "framework/AddOn/LMString.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "framework/support/TempTree.h"

#include <cmath>
#include <gtest/gtest.h>

using lmtest::TempTree;
using lorimat::LMRange;
using lorimat::LMString;

namespace {

class LMStringTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
};

TEST_F(LMStringTest, RangeOfString) {
    LMString text("abcabc");
    // A length of 0 searches to the end of the text; a positive one limits where a match may
    // start, not where it ends. From {2, 1} the next "bc" starts at 4, beyond 2 + 1 = 3, so
    // nothing is found. A plain miss, or a location past the end, gives {-1, 0}; a negative
    // location or length gives {-1, -1}.
    struct Case {
        const char* needle;
        LMRange range;
        LMRange result;
    } cases[] = {
        {"bc", {0, 0}, {1, 2}},  {"bc", {2, 0}, {4, 2}},   {"bc", {0, 1}, {1, 2}}, // start may be at location + length
        {"bc", {2, 1}, {-1, 0}}, // next one starts beyond location + length
        {"zz", {0, 0}, {-1, 0}}, {"a", {-1, 0}, {-1, -1}}, {"a", {0, -2}, {-1, -1}}, {"a", {10, 0}, {-1, 0}},
    };
    for (const auto& c : cases) {
        LMRange got = text.rangeOfString(c.needle, c.range);
        EXPECT_EQ(got, c.result) << c.needle << " @" << c.range.location << "," << c.range.length << " -> "
                                 << got.location << "," << got.length;
    }
    EXPECT_EQ(text.indexOfString("bc"), 1);
    EXPECT_EQ(text.lastIndexOfString("bc"), 4);
    EXPECT_EQ(text.indexOfString("q"), LMString::npos());
    EXPECT_TRUE(text.has("ca"));
    EXPECT_FALSE(text.has("cb"));
}

TEST_F(LMStringTest, PrefixAndSuffix) {
    // In "abcabc" the first "abc" is at 0 but the suffix is at 3, so endWith() can't rely on the
    // first occurrence. An empty part matches both ends, even of an empty text, and a part longer
    // than the text matches neither.
    struct Case {
        const char* text;
        const char* part;
        bool starts, ends;
    } cases[] = {
        {"abcabc", "abc", true, true}, // suffix that also occurs earlier
        {"balloon.png", ".png", false, true},
        {"balloon.png", "ball", true, false},
        {"a", "abc", false, false},
        {"abc", "", true, true},
        {"", "", true, true},
    };
    for (const auto& c : cases) {
        LMString text(c.text);
        EXPECT_EQ(text.startWith(c.part), c.starts) << c.text << " / " << c.part;
        EXPECT_EQ(text.endWith(c.part), c.ends) << c.text << " / " << c.part;
    }
}

TEST_F(LMStringTest, PiecesAndOutOfRangeIndexes) {
    // Each row feeds all three slicing methods. Index 6 is the end of "abcdef": from there nothing
    // is left, and up to there everything is taken. 7 and -1 lie outside and give an empty string
    // rather than a failure, and so does a negative length.
    struct Case {
        int from, to;
        LMRange range;
        const char *fromResult, *toResult, *rangeResult;
    } cases[] = {
        {2, 2, {1, 3}, "cdef", "ab", "bcd"}, {0, 6, {0, 6}, "abcdef", "abcdef", "abcdef"},
        {6, 0, {4, 10}, "", "", "ef"}, // a length past the end is cut
        {7, 7, {7, 1}, "", "", ""},          {-1, -1, {-1, 2}, "", "", ""},
        {3, 3, {2, -1}, "def", "abc", ""},
    };
    LMString text("abcdef");
    for (const auto& c : cases) {
        EXPECT_EQ(text.stringBySubstringFromIndex(c.from)->getString(), c.fromResult) << c.from;
        EXPECT_EQ(text.stringBySubstringToIndex(c.to)->getString(), c.toResult) << c.to;
        EXPECT_EQ(text.stringBySubstringWithRange(c.range)->getString(), c.rangeResult) << c.range.location;
        // Works on a copy, so text stays whole for the next row; both forms must agree.
        LMString inPlace(text);
        inPlace.substringWithRange(c.range);
        EXPECT_EQ(inPlace.getString(), c.rangeResult);
    }
    EXPECT_EQ(text.getString(), "abcdef");
    EXPECT_EQ(text.characterAtIndex(0), 'a');
    EXPECT_EQ(text.characterAtIndex(5), 'f');
    // One past the end reads as a null character, as does a negative index.
    EXPECT_EQ(text.characterAtIndex(6), '\0');
    EXPECT_EQ(text.characterAtIndex(-1), '\0');
}

TEST_F(LMStringTest, ReplaceInsideARange) {
    // A length of 0 again means to the end, but here the whole match must lie inside the range,
    // unlike in rangeOfString(). In "a.a.a", {2, 0} skips the dot at 1 and replaces the one at 3,
    // while {0, 2} covers 0 and 1 and so reaches only the first dot. In "aaaa", {1, 2} covers one
    // pair, giving a + b + a. A location outside the text or an empty search string changes
    // nothing.
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        LMRange range;
        const char* result;
    } cases[] = {
        {"a.a.a", ".", "/", {0, 0}, "a/a/a"},
        {"a.a.a", ".", "/", {2, 0}, "a.a/a"},
        {"a.a.a", ".", "/", {0, 2}, "a/a.a"},
        {"aaaa", "aa", "b", {1, 2}, "aba"}, // only occurrences wholly inside the range
        {"abc", "b", "x", {-1, 0}, "abc"},
        {"abc", "b", "x", {9, 0}, "abc"},
        {"abc", "", "x", {0, 0}, "abc"},
    };
    for (const auto& c : cases) {
        LMString text(c.text);
        EXPECT_EQ(text.stringByReplace(c.from, c.to, c.range)->getString(), c.result) << c.text;
        // Checked before replace() runs, since that call does change the text.
        EXPECT_EQ(text.getString(), c.text);
        text.replace(c.from, c.to, c.range);
        EXPECT_EQ(text.getString(), c.result);
    }
}

TEST_F(LMStringTest, Conversions) {
    // Of these texts only the empty string, "0" and "false" are false, compared exactly: "FALSE",
    // "00" and "no" are true. Numbers are read from the front, past leading blanks, up to the
    // first character that doesn't fit, so " -7.5x" gives -7 and -7.5. Text with no number at the
    // front gives 0.
    struct Case {
        const char* text;
        bool boolean;
        int integer;
        double real;
    } cases[] = {
        {"", false, 0, 0.0},     {"0", false, 0, 0.0}, {"false", false, 0, 0.0}, {"no", true, 0, 0.0},
        {"off", true, 0, 0.0},   {"1", true, 1, 1.0},  {"true", true, 0, 0.0},   {" -7.5x", true, -7, -7.5},
        {"FALSE", true, 0, 0.0}, {"00", true, 0, 0.0},
    };
    for (const auto& c : cases) {
        LMString text(c.text);
        EXPECT_EQ(text.boolValue(), c.boolean) << '"' << c.text << '"';
        EXPECT_EQ(text.intValue(), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(text.doubleValue(), c.real) << c.text;
    }
    EXPECT_EQ(LMString("9000000000").longValue(), 9000000000L);
    EXPECT_FLOAT_EQ(LMString("0.5").floatValue(), 0.5f);
    EXPECT_EQ(LMString("42").uintValue(), 42u);
    // Out of range: the nearest value, not an overflow.
    EXPECT_EQ(LMString("99999999999").intValue(), 2147483647);
    // Equals the lowest int, -2147483648, converted to unsigned: 4294967296 - 2147483648 =
    // 2147483648.
    EXPECT_EQ(LMString("-99999999999").uintValue(), 2147483648u);
    // Too large for a float, so the result is infinity.
    EXPECT_EQ(LMString("1e300").floatValue(), HUGE_VALF);
}

TEST_F(LMStringTest, CreationCopyAndEquality) {
    LMString* formatted = LMString::createWithFormat("balloon_%d.png", 3);
    EXPECT_EQ(formatted->getString(), "balloon_3.png");
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(formatted));
    // The pool accounts for the single reference; creating the string leaves none for the caller
    // to release.
    EXPECT_EQ(formatted->getReferenceCount(), 1u);

    const unsigned char bytes[] = {'a', 0, 'b'};
    // The length is explicit, so the zero byte is kept. The expected string needs its length too,
    // or it would end after 'a'.
    EXPECT_EQ(LMString::createWithData(bytes, 3)->getString(), std::string("a\0b", 3));
    // Null data gives an empty string whatever length is passed.
    EXPECT_EQ(LMString::createWithData(nullptr, 3)->length(), 0);
    EXPECT_EQ(LMString::create(static_cast<const char*>(nullptr))->getString(), "");

    LMString original("x");
    LMString copy(original);
    copy.append("y");
    EXPECT_EQ(original.getString(), "x");
    EXPECT_EQ(copy.getString(), "xy");
    // The copy starts with its own count of 1 rather than taking over the original's.
    EXPECT_EQ(copy.getReferenceCount(), 1u);
    original = copy;
    // Two separate objects are equal when their text is; null is equal to none.
    EXPECT_TRUE(original.isEqual(&copy));
    EXPECT_FALSE(original.isEqual(nullptr));
    EXPECT_EQ(original.compare("xy"), 0);
    EXPECT_LT(original.compare("xz"), 0);

    LMString formattedInit;
    EXPECT_TRUE(formattedInit.initWithFormat("%s-%u", "v", 4000000000u));
    EXPECT_EQ(formattedInit.getString(), "v-4000000000");
    EXPECT_EQ(LMString::create("ab")->stringByAppend(LMString::create("cd"))->getString(), "abcd");
    EXPECT_EQ(LMString::create("MiXed")->stringByUpperCase()->getString(), "MIXED");
    EXPECT_EQ(LMString::create("MiXed")->stringByLowerCase()->getString(), "mixed");
}

TEST_F(LMStringTest, PathNormalize) {
    // Backslashes turn into slashes, runs of slashes shrink to one, a leading slash is added and a
    // trailing one removed. A path with no names in it, such as "///", comes out empty rather than
    // as "/".
    struct Case {
        const char* path;
        const char* result;
    } cases[] = {
        {"a\\b//c", "/a/b/c"}, {"/x/y/", "/x/y"}, {"", ""}, {"///", ""}, {"name", "/name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LMString::createWithPath(c.path)->getString(), c.result) << c.path;
}

TEST_F(LMStringTest, Files) {
    TempTree tree;
    LMString text("hello");
    // The folders don't exist yet; writing the file has to create them.
    std::string target = tree.path("new/folders/out.txt");
    text.writeToFile(target, "w");
    EXPECT_EQ(TempTree::read(target), "hello");
    // The modes work as in fopen(): "w" starts the file afresh, "a" adds to its end.
    text.writeToFile(target, "a");
    EXPECT_EQ(TempTree::read(target), "hellohello");
    EXPECT_TRUE(LMString(target).fileByExist());
    EXPECT_FALSE(LMString(tree.path("none")).fileByExist());

    LMString* read = LMString::createWithContentsOfFile(target);
    // A failed read returns null, not an empty string, so callers must check before use.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getString(), "hellohello");
    // Starts after the successful read, so the line count belongs to the failing one alone.
    engine::LogCapture log;
    EXPECT_EQ(LMString::createWithContentsOfFile(tree.path("none")), nullptr);
    EXPECT_EQ(log.lines().size(), 1u) << "one line for one failure";

    LMString(tree.path("d1/d2")).dirByCreate();
    EXPECT_TRUE(TempTree::isDirectory(tree.path("d1/d2")));
    // Creates the missing folder d3 as well as the empty file.
    EXPECT_TRUE(LMString(tree.path("d3/f")).fileByCreate());
    EXPECT_EQ(TempTree::read(tree.path("d3/f")), "");
}

// The static_cast relies on the arrays holding only LMString objects, as those from the splitting
// methods do.
std::vector<std::string> texts(const engine::Array* array) {
    std::vector<std::string> out;
    for (engine::Ref* object : *array)
        out.push_back(static_cast<LMString*>(object)->getString());
    return out;
}

TEST_F(LMStringTest, PiecesAsArrays) {
    // Empty pieces are dropped, so ",a,,b," gives two, not five. The separator may be longer than
    // one character; an empty one, or one that doesn't occur, leaves the text in one piece. Empty
    // text gives no pieces at all.
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,b,", ",", {"a", "b"}},
        {"a::b", "::", {"a", "b"}},
        {"abc", "", {"abc"}},
        {"", ",", {}},
        {"abc", "x", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(LMString(c.text).separatorByString(c.separator)), c.pieces) << c.text;

    // The double and trailing slashes leave no empty components, and joining puts one slash before
    // each name, so the round trip tidies the path.
    engine::Array* components = LMString("/sdcard//box/en/").pathComponents();
    EXPECT_EQ(texts(components), (std::vector<std::string>{"sdcard", "box", "en"}));
    EXPECT_EQ(LMString::createWithPathComponents(components)->getString(), "/sdcard/box/en");
    EXPECT_EQ(LMString::createWithPathComponents(nullptr)->getString(), "");
    // Initialising again replaces the old text instead of adding to it.
    LMString joined("stale");
    joined.initWithPathComponets(components);
    EXPECT_EQ(joined.getString(), "/sdcard/box/en");
}

} // namespace
