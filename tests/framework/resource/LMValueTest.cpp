/*
 * Feeds small XML files to LMValue and checks the typed values, keys, language sections and load
 * counts that result. Most tests write a file into the asset tree, load it by its bare name and
 * read values through the static getters. A name that is already loaded is not read again, so a
 * test that reuses a file name calls destroy() in between. The value table and LMLocalize::Lang
 * are shared by the whole process, which is why the fixture resets both on each side of a test.
 */
#include "framework/resource/LMValue.h"
#include "framework/resource/LMLocalize.h"

#include "engine/base/Log.h"
#include "framework/support/AssetTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using lorimat::LMLocalize;
using lorimat::LMValue;
using lorimat::LMValueBase;

class LMValueTest : public ::testing::Test {
protected:
    // destroy() follows init() so that each test starts with an empty table, whatever init() may
    // have put there.
    void SetUp() override {
        tree.install({"config-android/"});
        LMValue::init();
        values()->destroy();
        LMLocalize::Lang = "en";
    }
    void TearDown() override {
        values()->destroy();
        LMLocalize::Lang = "en";
    }
    static LMValue* values() { return LMValue::getInstance(); }
    // The prefix is the one search path installed in SetUp(), so load() finds the file by the name
    // passed here.
    void file(const std::string& name, const std::string& xml) { tree.write("config-android/" + name, xml); }
    // A file "t.xml" with the given plain section and nothing else, loaded.
    void loadPlain(const std::string& body, const std::string& nameSpace = "") {
        // Without a namespace the attribute is left out altogether, and keys are then the bare
        // element names.
        std::string attr = nameSpace.empty() ? "" : " namespace=\"" + nameSpace + "\"";
        file("t.xml", "<root" + attr + "><Value>" + body + "</Value></root>");
        // Reads the new text only if "t.xml" is not loaded yet; otherwise this would just raise
        // its load count and the old values would stay.
        values()->load("t.xml");
    }

    lmtest::AssetTree tree;
};

// Numbers take the leading part that parses: "12abc" gives 12 and "abc" gives 0. Values out of
// range stop at the limits, so 99999999999 becomes 2147483647 and the float 1e300 becomes
// infinity. Points skip empty pieces and ignore surplus ones: ",,1.5,,2,9" gives (1.5, 2), and a
// lone "7" gives (7, 0). A bool is true only for exactly "true", without capitals or surrounding
// space.
TEST_F(LMValueTest, EveryTypeParsesItsText) {
    struct Case {
        const char* element;
        std::function<void()> check;
    } cases[] = {
        {"<string name='v'>one\\ntwo\\tthree</string>", [] { EXPECT_EQ(LMValue::getString("v"), "one\ntwo three"); }},
        {"<string name='v'>  spaced   out  </string>", [] { EXPECT_EQ(LMValue::getString("v"), "  spaced   out  "); }},
        {"<string name='v'>two\n  lines</string>", [] { EXPECT_EQ(LMValue::getString("v"), "two\n  lines"); }},
        {"<int name='v'>12abc</int>", [] { EXPECT_EQ(LMValue::getInt("v"), 12); }},
        {"<int name='v'> -7</int>", [] { EXPECT_EQ(LMValue::getInt("v"), -7); }},
        {"<int name='v'>abc</int>", [] { EXPECT_EQ(LMValue::getInt("v"), 0); }},
        {"<float name='v'>0.25s</float>", [] { EXPECT_FLOAT_EQ(LMValue::getFloat("v"), 0.25f); }},
        {"<float name='v'>x</float>", [] { EXPECT_FLOAT_EQ(LMValue::getFloat("v"), 0.0f); }},
        {"<point name='v'>120,300</point>", [] { EXPECT_EQ(LMValue::getPoint("v"), Point(120, 300)); }},
        {"<point name='v'>,,1.5,,2,9</point>", [] { EXPECT_EQ(LMValue::getPoint("v"), Point(1.5f, 2)); }},
        {"<point name='v'>7</point>", [] { EXPECT_EQ(LMValue::getPoint("v"), Point(7, 0)); }},
        {"<size name='v'>64, 32</size>", [] { EXPECT_EQ(LMValue::getSize("v"), Size(64, 32)); }},
        {"<rect name='v'>1,2,3,4,5</rect>", [] { EXPECT_EQ(LMValue::getRect("v"), Rect(1, 2, 3, 4)); }},
        {"<bool name='v'>true</bool>", [] { EXPECT_TRUE(LMValue::getBool("v")); }},
        {"<bool name='v'>True</bool>", [] { EXPECT_FALSE(LMValue::getBool("v")); }},
        {"<bool name='v'>true </bool>", [] { EXPECT_FALSE(LMValue::getBool("v")); }},
        {"<bool name='v'>\ntrue\n</bool>", [] { EXPECT_FALSE(LMValue::getBool("v")); }},
        {"<int name='v'>99999999999</int>", [] { EXPECT_EQ(LMValue::getInt("v"), 2147483647); }},
        {"<int name='v'>-99999999999</int>", [] { EXPECT_EQ(LMValue::getInt("v"), -2147483647 - 1); }},
        {"<float name='v'>1e300</float>", [] { EXPECT_EQ(LMValue::getFloat("v"), HUGE_VALF); }},
        {"<point name='v'>-1e300,1e39</point>",
         [] { EXPECT_EQ(LMValue::getPoint("v"), Point(-HUGE_VALF, HUGE_VALF)); }},
        {"<bool name='v'/>", [] { EXPECT_FALSE(LMValue::getBool("v")); }},
        {"<stringArray name='v'><i>a\\nb</i><i> c  d </i></stringArray>",
         [] {
             // Array items keep the backslash and the 'n' as two characters, whereas a single
             // string turns them into a line break. Spaces are kept in both.
             EXPECT_EQ(LMValue::getString("v", 0), "a\\nb");
             EXPECT_EQ(LMValue::getString("v", 1), " c  d ");
         }},
        {"<intArray name='v'><i>1</i><x>2</x><i>3</i></intArray>",
         [] {
             // The tag name of an array item does not matter: the x element counts like the i
             // elements, so the length is 3 and index 1 holds 2.
             EXPECT_EQ(LMValue::getLength("v"), 3);
             EXPECT_EQ(LMValue::getInt("v", 1), 2);
         }},
        {"<floatArray name='v'><i>0.5</i><i>1e1</i></floatArray>",
         [] { EXPECT_FLOAT_EQ(LMValue::getFloat("v", 1), 10.0f); }},
        {"<pointArray name='v'><i>1,2</i><i>3,4</i></pointArray>",
         [] { EXPECT_EQ(LMValue::getPoint("v", 1), Point(3, 4)); }},
        {"<sizeArray name='v'><i>5,6</i></sizeArray>", [] { EXPECT_EQ(LMValue::getSize("v", 0), Size(5, 6)); }},
        {"<rectArray name='v'><i>0,0,10,20</i></rectArray>",
         [] { EXPECT_EQ(LMValue::getRect("v", 0), Rect(0, 0, 10, 20)); }},
        {"<boolArray name='v'><i>true</i><i>false</i><i>TRUE</i></boolArray>",
         [] {
             EXPECT_TRUE(LMValue::getBool("v", 0));
             EXPECT_FALSE(LMValue::getBool("v", 2));
         }},
        {"<intArray name='v'/>", [] { EXPECT_EQ(LMValue::getLength("v"), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Every case reuses "t.xml", so the table has to forget it or the next case would still
        // see the previous value.
        values()->destroy();
        loadPlain(c.element);
        // Several cases expect 0 or false, which alone would not prove that the element was read,
        // so the key is checked first.
        ASSERT_TRUE(values()->has("v"));
        c.check();
    }
}

TEST_F(LMValueTest, KeysCarryTheNamespace) {
    engine::LogCapture log;
    loadPlain("<point name='hand'>120,300</point>", "DeIncrease_pos");
    // The key is the namespace, a dot and the element name. The bare name finds nothing, answers
    // null and logs a line.
    EXPECT_EQ(LMValue::getPoint("DeIncrease_pos.hand"), Point(120, 300));
    EXPECT_EQ(LMValue::get("hand"), nullptr);
    EXPECT_TRUE(log.contains("Value: not found value named \"hand\""));

    values()->destroy();
    loadPlain("<int name='bare'>1</int>", "");
    EXPECT_EQ(LMValue::getInt("bare"), 1);
}

TEST_F(LMValueTest, ConversionToAnotherTypeAnswersNull) {
    loadPlain("<int name='n'>5</int>");
    // The cast matches only the exact stored type: an int is not offered as a float, even though 5
    // would convert.
    EXPECT_EQ(dynamic_cast<LMValueBase<float>*>(LMValue::get("n")), nullptr);
    ASSERT_NE(dynamic_cast<LMValueBase<int>*>(LMValue::get("n")), nullptr);
    // The capture starts after the casts, so the single line counted below comes from read().
    engine::LogCapture log;
    std::string text = "kept";
    EXPECT_FALSE(LMValue::read("n", text));
    // A failed read leaves the caller's variable untouched, so a default set beforehand survives.
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LMValueTest, IndexOutsideTheListAnswersADefaultAndLogs) {
    loadPlain("<intArray name='a'><i>4</i></intArray>");
    engine::LogCapture log;
    auto* array = dynamic_cast<LMValueBase<int>*>(LMValue::get("a"));
    ASSERT_NE(array, nullptr);
    // The list has one item, so 1 is the first index past its end. This call, the one with -1 and
    // the one through getInt() each answer 0 and log one line, which makes the three lines counted
    // below.
    EXPECT_EQ(array->getValue(1), 0);
    EXPECT_EQ(array->getValue(-1), 0);
    EXPECT_EQ(LMValue::getInt("a", 5), 0);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(LMValueTest, BadElementsAreSkippedWithALogLine) {
    engine::LogCapture log;
    // The first element has an unknown type and the second has no name. Each is passed over by
    // itself, so the valid third element is still stored.
    loadPlain("<colour name='c'>red</colour><int>9</int><int name='ok'>3</int>");
    EXPECT_TRUE(log.contains("#not found ValueType named \"colour\" "));
    EXPECT_TRUE(log.mentions("without a name"));
    EXPECT_FALSE(values()->has("c"));
    EXPECT_EQ(LMValue::getInt("ok"), 3);
}

TEST_F(LMValueTest, LaterElementOfTheSameKeyReplacesTheEarlier) {
    // The replacement may even change the type: "k" starts as an int and ends as a string.
    loadPlain("<int name='k'>1</int><string name='k'>two</string>");
    EXPECT_EQ(LMValue::getString("k"), "two");
}

TEST_F(LMValueTest, MissingOrBrokenFilesAddNothing) {
    engine::LogCapture log;
    values()->load("absent.xml");
    // Only the file lookup's own line: the value reader adds none.
    EXPECT_FALSE(log.mentions("Value"));
    // A file that cannot be found still counts as loaded.
    EXPECT_EQ(values()->getLoadCount("absent.xml"), 1);
    // The closing tag is cut short. Although the int before it is complete, nothing from a file
    // that does not parse is stored.
    file("broken.xml", "<root><Value><int name='a'>1</int></Value");
    values()->load("broken.xml");
    EXPECT_FALSE(values()->has("a"));
    EXPECT_TRUE(log.mentions("Value: [broken.xml] cannot be parsed"));
}

// Each section sets "v" to its own language; "only" exists only in one section.
const char* const kSections = "<root namespace='L'><Value><string name='v'>plain</string></Value>"
                              "<Value-en><string name='v'>en</string><string name='en'>en</string></Value-en>"
                              "<Value-ja><string name='v'>ja</string></Value-ja>"
                              "<Value-zh><string name='v'>zh</string><string name='zh'>zh</string></Value-zh>"
                              "<Value-zht><string name='v'>zht</string></Value-zht>"
                              "<Value-en><string name='v'>second en section</string></Value-en></root>";

// Sections are laid over each other: plain, then the default language, then the current one, each
// replacing keys it shares with those before. With default "en" and current "ja", "v" goes plain,
// en, ja, and the "en" key stays as a trace. The second Value-en section is never used, or "v"
// would read "second en section".
TEST_F(LMValueTest, LanguageSectionsApplyInOrder) {
    struct Case {
        // Null stands for a config without DefaultLang. Those cases expect the same results as
        // "en".
        const char* defaultLang;
        const char* lang;
        const char* expected;
        // Tell whether the en and zh sections were applied at all. For "zht" the zh section comes
        // first, so zhApplied is true there even when the default is "en".
        bool enApplied, zhApplied;
    } cases[] = {
        {"en", "en", "en", true, false},    {"en", "ja", "ja", true, false},    {"en", "zh", "zh", true, true},
        {"en", "zht", "zht", true, true},   {"ja", "en", "en", true, false},    {"zh", "zht", "zht", false, true},
        {nullptr, "en", "en", true, false}, {nullptr, "ja", "ja", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.defaultLang ? c.defaultLang : "(none)") + "/" + c.lang);
        // Also forgets DefaultLang from the previous case, which the cases without one depend on,
        // and lets both files be read again.
        values()->destroy();
        LMLocalize::Lang = "en";
        file("config.xml", c.defaultLang ? std::string("<c><Value><string name='DefaultLang'>") + c.defaultLang +
                                               "</string></Value></c>"
                                         : "<c><Value/></c>");
        values()->loadConfig();
        // Set before "l.xml" is loaded, because load() picks the sections by the language current
        // at that moment.
        LMLocalize::Lang = c.lang;
        file("l.xml", kSections);
        values()->load("l.xml");
        EXPECT_EQ(LMValue::getString("L.v"), c.expected);
        EXPECT_EQ(values()->has("L.en"), c.enApplied);
        EXPECT_EQ(values()->has("L.zh"), c.zhApplied);
    }
}

TEST_F(LMValueTest, SectionElementOfUnknownTypeKeepsThePlainValue) {
    file("config.xml", "<c><Value><string name='DefaultLang'>en</string></Value></c>");
    values()->loadConfig();
    file("t.xml", "<r><Value><int name='k'>1</int></Value><Value-en><colour name='k'>x</colour>"
                  "<int>2</int></Value-en></r>");
    engine::LogCapture log;
    values()->load("t.xml");
    // The override has an unknown type, so the plain value 1 stays. The two log lines are one for
    // that element and one for the nameless int.
    EXPECT_EQ(LMValue::getInt("k"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(LMValueTest, LoadsAreCountedAndTheLastUnloadRemovesThePlainKeys) {
    file("config.xml", "<c><Value><string name='DefaultLang'>en</string></Value></c>");
    values()->loadConfig();
    file("t.xml", "<r namespace='n'><Value><int name='a'>1</int></Value><Value-en><int name='b'>2</int>"
                  "</Value-en></r>");
    values()->load("t.xml");
    // The second load reads nothing: a changed file does not show.
    file("t.xml", "<r namespace='n'><Value><int name='a'>5</int><int name='c'>3</int></Value></r>");
    values()->load("t.xml");
    EXPECT_EQ(values()->getLoadCount("t.xml"), 2);
    EXPECT_EQ(LMValue::getInt("n.a"), 1);
    // The last unload reads the file again to learn which keys to remove, so "n.a" has to be
    // listed in it once more.
    file("t.xml", "<r namespace='n'><Value><int name='a'>1</int></Value></r>");

    // The count goes from 2 to 1 and the values stay; the next unload brings it to 0 and removes
    // them.
    values()->unload("t.xml");
    EXPECT_TRUE(values()->has("n.a"));
    values()->unload("t.xml");
    EXPECT_FALSE(values()->has("n.a"));
    // "n.b" came from the Value-en section, and the last unload removes only keys of the plain
    // section.
    EXPECT_TRUE(values()->has("n.b"));
    EXPECT_EQ(values()->getLoadCount("t.xml"), 0);
    // Unloading a file whose count is already 0, or one that was never loaded, has to pass without
    // effect.
    values()->unload("t.xml");
    values()->unload("never.xml");

    // "config.xml" is exempt from unloading: its count stays at 1 and DefaultLang remains
    // available to later loads.
    values()->unload("config.xml");
    EXPECT_TRUE(values()->has("DefaultLang"));
    EXPECT_EQ(values()->getLoadCount("config.xml"), 1);
}

TEST_F(LMValueTest, UnloadOfAFileThatCannotBeReadAgainKeepsItsValues) {
    file("t.xml", "<r><Value><int name='a'>1</int></Value></r>");
    values()->load("t.xml");
    // With the file gone, unload() cannot find out which keys belonged to it, so "a" stays in the
    // table.
    tree.remove("config-android/t.xml");
    values()->unload("t.xml");
    EXPECT_TRUE(values()->has("a"));
    values()->load("t.xml");
    // The failed unload still took the count from 1 to 0. Had it not, this load would have made it
    // 2.
    EXPECT_EQ(values()->getLoadCount("t.xml"), 1);
}

TEST_F(LMValueTest, DestroyForgetsValuesAndLoadedFiles) {
    loadPlain("<int name='a'>1</int>");
    values()->destroy();
    EXPECT_FALSE(values()->has("a"));
    // The file is read again only because destroy() also dropped its load record. Had the record
    // stayed, this call would just count and "a" would be missing.
    values()->load("t.xml");
    EXPECT_EQ(LMValue::getInt("a"), 1);
}

} // namespace
