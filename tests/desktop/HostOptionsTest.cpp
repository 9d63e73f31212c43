/*
 * Checks how the desktop host reads its command line and its script of input events.
 * parseHostOptions fills a HostConfig and parseScript a list of ScriptEvent; both answer false
 * with an error text on bad input. The tables of bad input compare that text in full, so new
 * wording in either parser needs the same change here.
 */
#include "desktop/HostOptions.h"
#include "desktop/Script.h"

#include <gtest/gtest.h>

using desktop::HostConfig;
using desktop::ScriptEvent;

namespace {

TEST(HostOptions, ReadsEveryOption) {
    HostConfig config;
    std::string error;
    // "--headless", "--launch-flag" and "--stats" take no value, so the word after them has to be
    // read as the next option.
    ASSERT_TRUE(desktop::parseHostOptions({"--headless", "--assets",
                                           "a",          "--data",
                                           "d",          "--size",
                                           "800x600",    "--lang",
                                           "ja",         "--country",
                                           "JP",         "--launch-flag",
                                           "--server",   "http://127.0.0.1:9",
                                           "--frames",   "30",
                                           "--script",   "s.txt",
                                           "--shot",     "5:one.png",
                                           "--shot",     "9:two.png",
                                           "--start",    "DeIncreaseController",
                                           "--stats"},
                                          config, error))
        << error;
    EXPECT_EQ(config.mode, HostConfig::Mode::Headless);
    EXPECT_EQ(config.assetsDir, "a");
    EXPECT_EQ(config.dataDir, "d");
    EXPECT_EQ(config.width, 800);
    EXPECT_EQ(config.height, 600);
    EXPECT_EQ(config.lang, "ja");
    EXPECT_EQ(config.country, "JP");
    EXPECT_TRUE(config.launchFlag);
    EXPECT_EQ(config.serverUrl, "http://127.0.0.1:9");
    EXPECT_EQ(config.frames, 30);
    EXPECT_EQ(config.scriptFile, "s.txt");
    // --shot may be given more than once, and the shots keep the order of the command line.
    ASSERT_EQ(config.shots.size(), 2u);
    EXPECT_EQ(config.shots[1].frame, 9);
    EXPECT_EQ(config.shots[1].file, "two.png");
    EXPECT_TRUE(config.stats);
    EXPECT_EQ(config.startController, "DeIncreaseController");
}

TEST(HostOptions, DefaultsToAWindow) {
    HostConfig config;
    std::string error;
    ASSERT_TRUE(desktop::parseHostOptions({}, config, error));
    EXPECT_EQ(config.mode, HostConfig::Mode::Window);
    // -1 means that no frame count was given; it cannot be mistaken for a given one, because
    // --frames refuses "0" and "-3".
    EXPECT_EQ(config.frames, -1);
    EXPECT_FALSE(config.stats);
}

TEST(HostOptions, RejectsBadOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // "-3" is read as the value of --frames and not as another option, so the message is about the
    // count. "0x600" has the right form but a width of 0, and "5:" has a frame but no file.
    // "--script" stands last, with no word left to be its value.
    const Case cases[] = {
        {{"--headless", "--no-render"}, "--headless and --no-render exclude each other"},
        {{"--size", "800"}, "--size wants WxH in pixels, got \"800\""},
        {{"--size", "0x600"}, "--size wants WxH in pixels, got \"0x600\""},
        {{"--frames", "0"}, "--frames wants a positive count, got \"0\""},
        {{"--frames", "-3"}, "--frames wants a positive count, got \"-3\""},
        {{"--shot", "five.png"}, "--shot wants FRAME:FILE.png, got \"five.png\""},
        {{"--shot", "5:"}, "--shot wants FRAME:FILE.png, got \"5:\""},
        {{"--script"}, "--script needs a value"},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const Case& c : cases) {
        HostConfig config;
        std::string error;
        EXPECT_FALSE(desktop::parseHostOptions(c.args, config, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// A tap becomes two events of touch 0 at the same point: "3 tap 100 200.5" gives a Down in frame 3
// and an Up in frame 4. The ten event lines therefore give eleven events.
TEST(Script, ReadsEventsSortedByFrameWithTapsSplit) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(desktop::parseScript("# demo\n"
                                     "10 shot a.png\n"
                                     "\n"
                                     "3 tap 100 200.5\n"
                                     "4 down 1 5 6\n"
                                     "4 move 1 7 8\n"
                                     "5 up 1 7 8\n"
                                     "6 key back\n"
                                     "6 key menu\n"
                                     "8 foreground\n"
                                     "7 background\n"
                                     "9 idle\n",
                                     "s.txt", events, error))
        << error;
    using K = ScriptEvent::Kind;
    struct Expected {
        long frame;
        K kind;
        int id;
        float x, y;
    };
    // Events are ordered by frame and keep the script's order within a frame: in frame 4 the tap's
    // Up comes before the Down and Move of touch 1, which are written after the tap. The
    // foreground line for frame 8 stands before the background line for frame 7, so the two change
    // places.
    const Expected expected[] = {{3, K::Down, 0, 100, 200.5f}, {4, K::Up, 0, 100, 200.5f},  {4, K::Down, 1, 5, 6},
                                 {4, K::Move, 1, 7, 8},        {5, K::Up, 1, 7, 8},         {6, K::KeyBack, 0, 0, 0},
                                 {6, K::KeyMenu, 0, 0, 0},     {7, K::Background, 0, 0, 0}, {8, K::Foreground, 0, 0, 0},
                                 {9, K::Idle, 0, 0, 0},        {10, K::Shot, 0, 0, 0}};
    // Ends the test on a wrong count, because the loop below uses the size of events to index
    // expected.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].touchId, expected[i].id) << i;
        EXPECT_FLOAT_EQ(events[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(events[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(events.back().file, "a.png");
    // The number is the line in the script text, with the comment counted, and it stays with the
    // event when sorting moves the shot to the end.
    EXPECT_EQ(events.back().line, 2);
}

TEST(Script, MalformedLineIsNamed) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 tap 10\n", "s.txt:1: expected FRAME tap X Y: \"1 tap 10\""},
        {"\n\nx tap 1 2\n", "s.txt:3: expected a frame number first: \"x tap 1 2\""},
        {"-1 tap 1 2\n", "s.txt:1: expected a frame number first: \"-1 tap 1 2\""},
        {"2\n", "s.txt:1: expected an event after the frame: \"2\""},
        {"2 down a 1 2\n", "s.txt:1: expected FRAME down ID X Y: \"2 down a 1 2\""},
        {"2 move 1 1e400 2\n", "s.txt:1: expected FRAME move ID X Y: \"2 move 1 1e400 2\""},
        {"2 up 1 nan 2\n", "s.txt:1: expected FRAME up ID X Y: \"2 up 1 nan 2\""},
        {"2 key home\n", "s.txt:1: expected FRAME key back|menu: \"2 key home\""},
        {"2 shot\n", "s.txt:1: expected FRAME shot FILE.png: \"2 shot\""},
        {"2 background now\n", "s.txt:1: expected FRAME background: \"2 background now\""},
        {"2 foreground 1\n", "s.txt:1: expected FRAME foreground: \"2 foreground 1\""},
        {"2 idle 5\n", "s.txt:1: expected FRAME idle: \"2 idle 5\""},
        {"1 tap 1 2\n2 swipe 1 2\n", "s.txt:2: unknown event \"swipe\": \"2 swipe 1 2\""},
    };
    for (const Case& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(desktop::parseScript(c.text, "s.txt", events, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
