/*
 * Feeds JSON texts to LMJsonUtil and checks what its lenient getters make of them. parseJSON
 * returns an owning tree that is empty for bad input; getString, getInt and parseJSONArray take
 * plain node pointers into it, so the tree must outlive them. The getters also accept a null node
 * and answer "", -1 and an empty list.
 */
#include "framework/Util/LMJsonUtil.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using lorimat::LMJsonUtil;
using namespace std::string_literals;

namespace {

// One text with the results expected for one key. The number is compared only where the key is
// "id"; in the other rows it has no effect.
struct MemberCase {
    const char* json;
    const char* key;
    std::string text;
    int number;
};

// googletest finds this overload by argument type and shows the JSON text for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const MemberCase& c, std::ostream* os) {
    *os << c.json;
}

// getString and getInt of one member of an object.
const MemberCase kMembers[] = {
    {R"({"id":"12"})", "id", "12", 12},
    {R"({"id":12})", "id", "", -1},
    {R"({"id":true})", "id", "", -1},
    {R"({"id":null})", "id", "", -1},
    {R"({"id":{"x":"1"}})", "id", "", -1},
    {R"({"ID":"12"})", "id", "", -1},
    {R"({"id":"-3"})", "id", "-3", -3},
    {R"({"id":" 7.9"})", "id", " 7.9", 7},
    {R"({"id":"+5"})", "id", "+5", 5},
    {R"({"id":"abc"})", "id", "abc", 0},
    {R"({"id":""})", "id", "", 0},
    {R"({"id":"99999999999999999999"})", "id", "99999999999999999999", -1},
    {R"({"id":"1e999"})", "id", "1e999", -1},
    {R"({"id":"2147483647"})", "id", "2147483647", 2147483647},
    {R"({"name":"\u4e2d"})", "name", "\xE4\xB8\xAD", -1},
    {"{\"name\":\"\xE4\xB8\xAD\"}", "name", "\xE4\xB8\xAD", -1},
    {R"({"name":"\ud83d\ude00 \"q\" \\"})", "name", "\xF0\x9F\x98\x80 \"q\" \\", -1},
    // Bytes that are not part of a valid sequence are widened one by one; valid ones stay as they are.
    {"{\"name\":\"caf\xE9\"}", "name", "caf\xC3\xA9", -1},
    {"{\"name\":\"\xE4\xB8\xAD\xFF\xE4\xB8\xAD\"}", "name", "\xE4\xB8\xAD\xC3\xBF\xE4\xB8\xAD", -1},
    {"{\"name\":\"\xE4\xB8\"}", "name", "\xC3\xA4\xC2\xB8", -1},                         // cut sequence
    {"{\"name\":\"\xC0\xAF\"}", "name", "\xC3\x80\xC2\xAF", -1},                         // overlong
    {"{\"name\":\"\xED\xA0\x80\"}", "name", "\xC3\xAD\xC2\xA0\xC2\x80", -1},             // surrogate
    {"{\"name\":\"\xF4\x90\x80\x80\"}", "name", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80", -1}, // past U+10FFFF
    {"{\"caf\xE9\":\"1\"}", "caf\xC3\xA9", "1", -1},
    // Of members sharing a name, the first string one counts.
    {R"({"id":"1","id":"2"})", "id", "1", 1},
    {R"({"id":"1","id":2})", "id", "1", 1},
    {R"({"id":"1","id":{"id":"3"}})", "id", "1", 1},
    {R"({"id":2,"id":"3","id":"4"})", "id", "3", 3},
    {R"({"x":{"id":"5"},"id":"6","x":"7"})", "id", "6", 6},
};

class JsonMember : public ::testing::TestWithParam<MemberCase> {};

// Only string members count, and names are case-sensitive. getInt reads the leading number of the
// string: " 7.9" gives 7 and "abc" gives 0. It answers -1 if there is no string member or the
// number is out of range, so -1 alone does not prove the member is missing.
TEST_P(JsonMember, MatchesOnlyStringMembers) {
    const MemberCase& c = GetParam();
    auto tree = LMJsonUtil::parseJSON(c.json);
    ASSERT_TRUE(tree);
    EXPECT_EQ(LMJsonUtil::getString(tree.get(), c.key), c.text);
    if (std::string(c.key) == "id") {
        EXPECT_EQ(LMJsonUtil::getInt(tree.get(), c.key), c.number);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonMember, ::testing::ValuesIn(kMembers));

TEST(JsonUtil, ArrayListsOnlyItsObjects) {
    auto tree = LMJsonUtil::parseJSON(R"([{"a":"1"}, 2, "x", [3], {"a":"2"}, null])");
    ASSERT_TRUE(tree);
    // Numbers, strings, nested arrays and null are skipped, so indexes in the result differ from
    // those in the JSON: the second object sits at 4 there and at 1 here.
    auto objects = LMJsonUtil::parseJSONArray(tree.get());
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(LMJsonUtil::getInt(objects[0], "a"), 1);
    EXPECT_EQ(LMJsonUtil::getInt(objects[1], "a"), 2);

    // The temporary tree lives until the end of the full expression, long enough for empty().
    // Keeping the returned pointers beyond that would leave them dangling.
    EXPECT_TRUE(LMJsonUtil::parseJSONArray(LMJsonUtil::parseJSON("[1, 2, 3]").get()).empty());
    auto object = LMJsonUtil::parseJSON(R"({"ads":{"id":"4"},"n":"5"})");
    // An object works as input too: its member values are searched for objects, and the string "n"
    // is left out.
    auto members = LMJsonUtil::parseJSONArray(object.get());
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(LMJsonUtil::getInt(members[0], "id"), 4);
}

TEST(JsonUtil, BadInputGivesEmptyResults) {
    engine::LogCapture log;
    // Nesting this deep must be refused as bad input and must not use up the call stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The s suffix keeps zero bytes inside the text. As plain literals those entries would be cut
    // at the zero, and the first of them would turn into valid JSON.
    const std::string bad[] = {"", "{", "not json", R"({"a":"1",})", deep, "[\"\\ud800\"]",
                               // The whole text is the value.
                               "{\"a\":\"1\"}\0{garbage"s, "{\"a\":\"1\"}\0"s, "\0{\"a\":\"1\"}"s, "{\"a\":\"1\0\"}"s,
                               "{\"a\":\"1\"} x", "{\"a\":\"1\"}\xE9"};
    for (const std::string& text : bad) {
        auto tree = LMJsonUtil::parseJSON(text);
        EXPECT_FALSE(tree) << text.substr(0, 20);
        EXPECT_EQ(LMJsonUtil::getString(tree.get(), "a"), "");
        EXPECT_EQ(LMJsonUtil::getInt(tree.get(), "a"), -1);
        EXPECT_TRUE(LMJsonUtil::parseJSONArray(tree.get()).empty());
    }
    // Exactly one log line for each bad text, which also shows that the getters log nothing for a
    // null tree.
    EXPECT_EQ(log.lines().size(), std::size(bad));

    // Valid, but no object at the root.
    for (const char* text : {"12", "\"a\"", "[\"a\"]", "1e999999", "123456789012345678901234567890"}) {
        auto tree = LMJsonUtil::parseJSON(text);
        EXPECT_EQ(LMJsonUtil::getString(tree.get(), "a"), "") << text;
        EXPECT_EQ(LMJsonUtil::getInt(tree.get(), "a"), -1) << text;
    }
}

TEST(JsonUtil, TextAroundTheValueMayOnlyBeWhiteSpace) {
    auto tree = LMJsonUtil::parseJSON(" \t\r\n{\"a\":\"1\"} \n");
    EXPECT_EQ(LMJsonUtil::getString(tree.get(), "a"), "1");
    tree = LMJsonUtil::parseJSON(R"({"a":"x\u0000y"})");
    // The escaped zero is kept as a real byte, so the result has three characters. A raw zero byte
    // in the text is rejected in the test above.
    EXPECT_EQ(LMJsonUtil::getString(tree.get(), "a"), "x\0y"s) << "an escaped zero is text";
}

TEST(JsonUtil, NestingUpToTheLimitIsAccepted) {
    // The loops run from 1 and so add depth - 1 wrapping objects; the innermost object brings the
    // total to exactly the limit. Its "brackets" string checks that brackets inside text do not
    // count as nesting.
    const int depth = LMJsonUtil::kMaxDepth;
    std::string text;
    for (int i = 1; i < depth; ++i)
        text += "{\"k\":";
    text += "{\"id\":\"9\", \"brackets\":\"[[[[{{{{\"}";
    for (int i = 1; i < depth; ++i)
        text += "}";
    auto tree = LMJsonUtil::parseJSON(text);
    ASSERT_TRUE(tree);
    const lorimat::LMJsonNode* node = tree.get();
    // Each wrapper holds one object, so depth - 1 steps reach the innermost. A missing level makes
    // at() throw instead of reading past the end.
    for (int i = 1; i < depth; ++i)
        node = LMJsonUtil::parseJSONArray(node).at(0);
    EXPECT_EQ(LMJsonUtil::getInt(node, "id"), 9);
}

} // namespace
