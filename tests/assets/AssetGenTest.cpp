/*
 * Tests the asset generator in two ways: by calling its parser, packer and drawing code directly,
 * and by running the built tool at LM_ASSETGEN_PATH in a temporary folder. Packing tests read the
 * plist text back with plistFrames and compare rectangles, so they check what a reader of the
 * sheet gets. The AssetGenRun tests write a manifest, run the tool and read its summary line;
 * within one test the runs build on each other through the same output and state folders.
 */
#include "Canvas.h"
#include "Manifest.h"
#include "SheetPacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace assetgen;

namespace {

// Frame lines belong to the sheet before them, so the eight entry lines give six assets. An image
// or frame without a label takes its file name without the extension, "a/b/pump.png" giving
// "pump".
TEST(Manifest, ReadsEveryKindWithDefaultsAndRestOfLine) {
    const char* text = "# comment\n"
                       "\n"
                       "image a/b/pump.png 40 30 #ff000080\n"
                       "image a/bg.jpg 8 8 #00ff00 Two  words\n"
                       "sheet a/s.plist a/s.png\n"
                       "frame f_1.png 10 20 #0000ff\n"
                       "frame f_2.png 20 10 #0000ff Second frame\n"
                       "voice Lang/en/hi.mp3 Hello, -v you\n"
                       "tone t.wav 440 120\r\n"
                       "font fonts/DejaVuSans.ttf\n";
    std::vector<Asset> assets;
    std::string error;
    ASSERT_TRUE(parseManifest(text, "m.txt", assets, error)) << error;
    ASSERT_EQ(assets.size(), 6u);
    EXPECT_EQ(assets[0].label, "pump");
    // The last two of eight colour digits are the alpha: #ff000080 gives 0x80.
    EXPECT_EQ(assets[0].color.a, 0x80);
    // Both spaces inside the label survive, so the parser must not rebuild the rest of the line
    // from split words.
    EXPECT_EQ(assets[1].label, "Two  words");
    EXPECT_EQ(assets[2].kind, Asset::Kind::Sheet);
    ASSERT_EQ(assets[2].frames.size(), 2u);
    EXPECT_EQ(assets[2].frames[0].label, "f_1");
    EXPECT_EQ(assets[2].frames[1].label, "Second frame");
    EXPECT_EQ(assets[3].words, "Hello, -v you");
    EXPECT_EQ(assets[4].hertz, 440);
    // The tone line ends in "\r\n", and the carriage return must not spoil the number before it.
    EXPECT_EQ(assets[4].millis, 120);
    EXPECT_EQ(assets[5].origin, "m.txt:10");
}

// "@bottom" is a mark only as a whole word: alone it leaves the default label "b", and
// "@bottomless" is an ordinary label.
TEST(Manifest, BottomLabelMarkBeforeTheLabel) {
    std::vector<Asset> assets;
    std::string error;
    ASSERT_TRUE(parseManifest("image a.png 10 10 #000000 @bottom Apps\n"
                              "image b.png 10 10 #000000 @bottom\n"
                              "image c.png 10 10 #000000 @bottomless\n",
                              "m.txt", assets, error))
        << error;
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_TRUE(assets[0].labelAtBottom);
    EXPECT_EQ(assets[0].label, "Apps");
    EXPECT_TRUE(assets[1].labelAtBottom);
    EXPECT_EQ(assets[1].label, "b");
    EXPECT_FALSE(assets[2].labelAtBottom);
    EXPECT_EQ(assets[2].label, "@bottomless");
}

TEST(Manifest, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"image a.png 10 10 red\n", "m.txt:1: bad colour \"red\""},
        {"\nimage a.png 10 x #000000\n", "m.txt:2: bad image size \"10 x\""},
        {"image a.gif 10 10 #000000\n", "m.txt:1: image must be .png or .jpg: a.gif"},
        {"image ../a.png 10 10 #000000\n", "m.txt:1: unsafe path \"../a.png\""},
        {"image /tmp/a.png 10 10 #000000\n", "m.txt:1: unsafe path \"/tmp/a.png\""},
        {"frame f.png 10 10 #000000\n", "m.txt:1: frame without a sheet line before it"},
        {"sheet s.plist s.png\nimage a.png 1 1 #000000\n", "m.txt:1: sheet without frames"},
        {"sheet s.plist s.png\n", "m.txt:1: sheet without frames"},
        {"sheet s.plist s.png\nframe a 1 1 #000000\nframe a 2 2 #000000\n", "m.txt:3: frame \"a\" twice in one sheet"},
        {"voice a.ogg\n", "m.txt:1: expected: voice PATH WORDS"},
        {"voice a.flac hi\n", "m.txt:1: sound must be .ogg, .wav or .mp3"},
        {"tone a.ogg 5 100\n", "m.txt:1: bad frequency \"5\""},
        {"tone a.ogg 440 100 extra\n", "m.txt:1: expected: tone PATH HZ MS"},
        {"picture a.png\n", "m.txt:1: unknown line kind \"picture\""},
    };
    for (const Case& c : cases) {
        std::vector<Asset> assets;
        std::string error;
        EXPECT_FALSE(parseManifest(c.text, "m.txt", assets, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

struct Rect {
    int x, y, w, h;
};

// Reads the texture rectangles back out of the plist text: name -> (rect as covered in the texture, rotated).
std::map<std::string, std::pair<Rect, bool>> plistFrames(const std::string& plist) {
    std::map<std::string, std::pair<Rect, bool>> frames;
    // Matches entries with frame, offset {0,0} and rotated in this order. An entry of another
    // shape is skipped silently, which is why the tests also compare the number of frames found.
    std::regex entry(
        R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)"
        R"(\s*<key>offset</key>\s*<string>\{0,0\}</string>\s*<key>rotated</key>\s*<(true|false)/>)");
    for (std::sregex_iterator it(plist.begin(), plist.end(), entry), end; it != end; ++it) {
        const std::smatch& m = *it;
        bool rotated = m[6] == "true";
        int w = std::stoi(m[4]), h = std::stoi(m[5]);
        // The plist gives the size before turning, so a turned frame covers the swapped size:
        // {10,20} with rotated true takes 20 across and 10 down in the texture.
        frames[m[1]] = {{std::stoi(m[2]), std::stoi(m[3]), rotated ? h : w, rotated ? w : h}, rotated};
    }
    return frames;
}

TEST(SheetPacker, FramesFitApartAndTallOnesAreTurned) {
    std::vector<Frame> frames;
    // The multipliers spread the sizes within 10 to 99 wide and 10 to 79 high without randomness,
    // so a failure repeats. Frame 1 is 47 by 63, taller than wide, and must come out turned; frame
    // 0 is 10 by 10 and must not.
    for (int i = 0; i < 40; ++i)
        frames.push_back({"f" + std::to_string(i) + ".png", 10 + (i * 37) % 90, 10 + (i * 53) % 70, {}, ""});
    PackedSheet sheet;
    ASSERT_TRUE(packSheet(frames, sheet));
    // A power of two shares no bit with the number below it: 256 & 255 is 0. A side of 0 would
    // pass as well, but then the bounds checks on the frames fail.
    EXPECT_EQ(sheet.width & (sheet.width - 1), 0);
    EXPECT_EQ(sheet.height & (sheet.height - 1), 0);

    std::string plist = sheetPlist(sheet, "sheet.png");
    EXPECT_NE(plist.find("<key>textureFileName</key>\n        <string>sheet.png</string>"), std::string::npos);
    EXPECT_NE(plist.find("<key>size</key>\n        <string>{" + std::to_string(sheet.width) + "," +
                         std::to_string(sheet.height) + "}</string>"),
              std::string::npos);
    auto packed = plistFrames(plist);
    ASSERT_EQ(packed.size(), frames.size());
    for (const Frame& f : frames) {
        const auto& [r, rotated] = packed.at(f.name);
        EXPECT_EQ(rotated, f.height > f.width) << f.name;
        EXPECT_LE(r.x + r.w, sheet.width);
        EXPECT_LE(r.y + r.h, sheet.height);
        for (const auto& [otherName, other] : packed) {
            if (otherName == f.name) continue;
            const Rect& o = other.first;
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis. Touching edges are allowed, such as x 0 with width 10 next to x 10.
            bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
            EXPECT_TRUE(apart) << f.name << " overlaps " << otherName;
        }
    }
}

// The turn is a quarter clockwise: for this frame of height 8, source pixel (x, y) lands at (7 -
// y, x). So (0, 0) goes to (7, 0) and (3, 7) to (0, 3), and the texture needs the swapped size of
// 8 by 4.
TEST(SheetPacker, TurnedFrameKeepsItsTopOnTheRight) {
    std::string error;
    auto font = LabelFont::open(LM_LABEL_FONT, error);
    ASSERT_TRUE(font) << error;
    // A tall frame: its top half red, bottom half blue (drawn by hand, not through the shape drawer).
    Canvas tall(4, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = tall.at(x, y);
            p[0] = y < 4 ? 255 : 0;
            p[2] = y < 4 ? 0 : 255;
            p[3] = 255;
        }
    Canvas texture(8, 4);
    texture.paste(tall, 0, 0, true);
    EXPECT_EQ(texture.at(7, 0)[0], 255); // top-left of the frame lands top-right
    EXPECT_EQ(texture.at(0, 3)[2], 255); // bottom-right lands bottom-left
    // Comes from source pixel (1, 2) in the red half; the check after it reads source pixel (1, 5)
    // in the blue half.
    EXPECT_EQ(texture.at(5, 1)[0], 255);
    EXPECT_EQ(texture.at(2, 1)[2], 255);
}

// Checks that no two texture rectangles of the frames overlap; answers how many pairs do.
int overlaps(const std::map<std::string, std::pair<Rect, bool>>& frames) {
    int count = 0;
    // Starting b after a visits each pair once, so an overlap is not counted twice.
    for (auto a = frames.begin(); a != frames.end(); ++a)
        for (auto b = std::next(a); b != frames.end(); ++b) {
            const Rect &r = a->second.first, &o = b->second.first;
            if (!(r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y)) {
                // Records the failure without leaving the loop, so one run names every overlapping
                // pair.
                ADD_FAILURE() << a->first << " overlaps " << b->first;
                ++count;
            }
        }
    return count;
}

TEST(SheetPacker, SheetsSharingATextureListOnlyTheirOwnFrames) {
    std::string error;
    auto font = LabelFont::open(LM_LABEL_FONT, error);
    ASSERT_TRUE(font) << error;
    // Same frame name in both sheets: each plist must still find its own.
    std::vector<Frame> balloons, strings;
    // The strings are 4 wide and 50 to 200 high, a very different shape from the balloons. The
    // empty labels keep ink off the centre pixel that the colour check reads.
    for (int i = 1; i <= 6; ++i) {
        balloons.push_back({"b" + std::to_string(i) + ".png", 30, 40, {200, 0, 0, 255}, ""});
        strings.push_back({"s" + std::to_string(i) + ".png", 4, 20 + 30 * i, {0, 0, 200, 255}, ""});
    }
    strings.push_back({"b1.png", 12, 12, {0, 0, 200, 255}, ""});
    PackedSheet sheet;
    ASSERT_TRUE(packSheets({&balloons, &strings}, sheet));
    ASSERT_EQ(sheet.frames.size(), balloons.size() + strings.size());

    // The last argument picks a sheet by its position in the list given to packSheets: 0 for the
    // balloons, 1 for the strings.
    auto first = plistFrames(sheetPlist(sheet, "both.png", 0));
    auto second = plistFrames(sheetPlist(sheet, "both.png", 1));
    EXPECT_EQ(first.size(), balloons.size());
    EXPECT_EQ(second.size(), strings.size());
    // The balloon of this name is 30 by 40, so a width of 12 shows that the second plist found its
    // own frame.
    EXPECT_EQ(second.at("b1.png").first.w, 12);

    // Every frame is drawn in its own colour where the plist says it lies, and none covers another.
    Canvas texture = renderSheet(sheet, *font);
    std::map<std::string, std::pair<Rect, bool>> all;
    for (const auto& [plist, frames, red] :
         {std::make_tuple("first", &first, true), std::make_tuple("second", &second, false)})
        for (const auto& [name, entry] : *frames) {
            const Rect& r = entry.first;
            // Ends the test when a rectangle leaves the texture, before the pixel read below could
            // fall outside it.
            ASSERT_LE(r.x + r.w, sheet.width);
            ASSERT_LE(r.y + r.h, sheet.height);
            const uint8_t* centre = texture.at(r.x + r.w / 2, r.y + r.h / 2);
            EXPECT_EQ(centre[3], 255) << plist << " " << name;
            // Balloons have 200 in channel 0 and strings have 200 in channel 2, so a frame drawn
            // at the other sheet's place shows up here.
            EXPECT_EQ(centre[red ? 0 : 2], 200) << plist << " " << name;
            // The prefix keeps the two "b1.png" entries under separate keys. Without it the second
            // would replace the first, which would then drop out of the overlap check.
            all[std::string(plist) + "/" + name] = entry;
        }
    EXPECT_EQ(overlaps(all), 0);
}

// Five such frames cover 80 million pixels together, and packSheet has to report that by answering
// false.
TEST(SheetPacker, TooLargeForOneTextureFails) {
    std::vector<Frame> frames(5, Frame{"big.png", 4000, 4000, {}, ""});
    PackedSheet sheet;
    EXPECT_FALSE(packSheet(frames, sheet));
}

// Where a label's ink lies: the box of pixels that differ from the same shape drawn without it; every one of
// them must lie on the shape's fill (not on its rim or outside it).
Rect labelBox(int width, int height, LabelFont& font, bool& onFill) {
    const Color color{207, 232, 247, 255};
    Canvas plain = drawLabelledShape(width, height, color, "", font);
    Canvas labelled = drawLabelledShape(width, height, color, "Background", font);
    // Samples the fill colour at the centre of the drawing without a label, where no ink can
    // change it.
    const uint8_t* fill = plain.at(width / 2, height / 2);
    // These edges start inside out, so the first ink pixel sets all four. Without ink the
    // resulting width is -1 - width + 1, a negative number, which the caller's check for a width
    // above 0 catches.
    int left = width, top = height, right = -1, bottom = -1;
    onFill = true;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (std::equal(plain.at(x, y), plain.at(x, y) + 4, labelled.at(x, y))) continue;
            onFill = onFill && std::equal(fill, fill + 4, plain.at(x, y));
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    return {left, top, right - left + 1, bottom - top + 1};
}

TEST(LabelledShape, LargeImagesCarryASmallLabelTopLeftOthersALargeOneCentred) {
    std::string error;
    auto font = LabelFont::open(LM_LABEL_FONT, error);
    ASSERT_TRUE(font) << error;
    struct Case {
        int width, height;
        bool corner;
    };
    // A corner label needs a width of at least 800 and a height of at least 600: 800 x 600 gets
    // one, while 799 x 600 and 1024 x 599 each miss it by one pixel.
    const Case cases[] = {
        {1024, 768, true},  {800, 600, true},  {2048, 1536, true}, {799, 600, false},
        {1024, 599, false}, {240, 300, false}, {560, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        bool onFill = false;
        Rect box = labelBox(c.width, c.height, *font, onFill);
        ASSERT_GT(box.w, 0);
        EXPECT_TRUE(onFill);
        if (c.corner) {
            // For 1024 x 768 the box must start left of 51, end left of 512 and end above 256.
            EXPECT_LT(box.x, c.width / 20);
            EXPECT_LT(box.x + box.w, c.width / 2);
            EXPECT_LT(box.y + box.h, c.height / 3);
            EXPECT_LE(box.h, 64);
            EXPECT_GE(box.h, 10) << "still readable";
        } else {
            // The middle of the label may be off by a twentieth of the width and a tenth of the
            // height: 12 and 30 pixels for 240 x 300, where the label must also be wider than 80.
            EXPECT_NEAR(box.x + box.w / 2.0, c.width / 2.0, c.width / 20.0);
            EXPECT_NEAR(box.y + box.h / 2.0, c.height / 2.0, c.height / 10.0);
            EXPECT_GT(box.w, c.width / 3);
        }
    }
}

// The tool as the build runs it: outputs appear, unchanged ones are kept, dropped ones go.
class AssetGenRun : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folders, and
    // clearing first removes what an earlier process with the same id may have left. config.xml
    // has no manifest line, yet it is expected in the output.
    void SetUp() override {
        root_ = std::filesystem::path(::testing::TempDir()) / ("assetgen_" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "manifests");
        std::filesystem::create_directories(root_ / "src" / "config-android");
        std::ofstream(root_ / "src" / "config-android" / "config.xml") << "<config/>\n";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The stream is a temporary that closes at the end of the statement, so the whole text is
    // written before the tool starts. It replaces the previous manifest.
    void writeManifest(const std::string& text) { std::ofstream(root_ / "manifests" / "m.txt") << text; }
    // Runs the tool; answers its summary line.
    std::string run(int* status = nullptr) {
        std::string log = (root_ / "log.txt").string();
        // Sends stderr to the log as well, so the tests can look for error messages in the
        // returned text.
        std::string command = std::string(LM_ASSETGEN_PATH) + " --manifests " + (root_ / "manifests").string() +
                              " --src " + (root_ / "src").string() + " --out " + (root_ / "out").string() +
                              " --state " + (root_ / "state").string() + " --label-font " LM_LABEL_FONT +
                              " --font-dir /usr/share/fonts/truetype >" + log + " 2>&1";
        int raw = std::system(command.c_str());
        // system answers a wait status, not an exit code. The code can be taken from it after a
        // normal exit; -1 stands for any other end.
        if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(root_ / "out" / relative); }
    std::string read(const std::string& relative) const {
        std::ifstream in(root_ / "out" / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path root_;
};

TEST_F(AssetGenRun, MakesOnlyWhatChangedAndRemovesWhatWasDropped) {
    writeManifest("image a/one.png 20 10 #ff0000\n"
                  "image a/two.jpg 20 10 #00ff00\n"
                  "sheet a/s.plist a/s.png\n"
                  "frame f.png 8 16 #0000ff\n");
    int status = -1;
    // The four are the two images, the sheet (its plist and texture count as one) and config.xml.
    EXPECT_NE(run(&status).find("assets: 4 made, 0 up to date, 0 removed, 0 failed"), std::string::npos);
    EXPECT_EQ(status, 0);
    for (const char* f : {"a/one.png", "a/two.jpg", "a/s.plist", "a/s.png", "config-android/config.xml"})
        EXPECT_TRUE(exists(f)) << f;
    EXPECT_NE(run().find("assets: 0 made, 4 up to date, 0 removed"), std::string::npos);

    // One colour changed, one image dropped.
    writeManifest("image a/one.png 20 10 #ff0001\n"
                  "sheet a/s.plist a/s.png\n"
                  "frame f.png 8 16 #0000ff\n");
    // one.png is made again for its new colour, the sheet and config.xml are up to date, and
    // two.jpg is removed.
    EXPECT_NE(run().find("assets: 1 made, 2 up to date, 1 removed"), std::string::npos);
    EXPECT_FALSE(exists("a/two.jpg"));

    // A broken line fails the build and names itself.
    writeManifest("image a/one.png 20 10 red\n");
    std::string out = run(&status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("m.txt:1: bad colour \"red\""), std::string::npos) << out;
}

TEST_F(AssetGenRun, SheetsNamingOneTexturePackIntoIt) {
    const std::string manifest = "sheet d/balloon.plist d/balloons.png\n"
                                 "frame balloon_1.png 40 50 #ff0000\n"
                                 "frame balloon_2.png 40 50 #00ff00\n"
                                 "sheet d/line.plist d/balloons.png\n"
                                 "frame line_1.png 4 60 #000000\n"
                                 "frame line_2.png 4 90 #000000\n"
                                 "image d/other.png 8 8 #ffffff\n";
    writeManifest(manifest);
    int status = -1;
    std::string out = run(&status);
    EXPECT_EQ(status, 0) << out;
    // The two sheets sharing a texture count as one, next to other.png and config.xml.
    EXPECT_NE(out.find("assets: 3 made, 0 up to date, 0 removed, 0 failed"), std::string::npos) << out;
    EXPECT_FALSE(exists("d/balloon.png"));
    EXPECT_FALSE(exists("d/line.png"));
    ASSERT_TRUE(exists("d/balloons.png"));

    std::string balloon = read("d/balloon.plist"), line = read("d/line.plist");
    for (const std::string* plist : {&balloon, &line})
        EXPECT_NE(plist->find("<key>textureFileName</key>\n        <string>balloons.png</string>"), std::string::npos);
    std::regex size(R"(<key>size</key>\s*<string>(\{\d+,\d+\})</string>)");
    std::smatch a, b;
    ASSERT_TRUE(std::regex_search(balloon, a, size));
    ASSERT_TRUE(std::regex_search(line, b, size));
    // Both plists describe the same texture, so they must state the same size although each lists
    // its own frames.
    EXPECT_EQ(a[1], b[1]);
    auto balloons = plistFrames(balloon), lines = plistFrames(line);
    EXPECT_EQ(balloons.size(), 2u);
    EXPECT_EQ(lines.size(), 2u);
    std::map<std::string, std::pair<Rect, bool>> all = balloons;
    // insert skips a key that is already present; the names differ here, so all four frames reach
    // the overlap check.
    all.insert(lines.begin(), lines.end());
    EXPECT_EQ(overlaps(all), 0);

    EXPECT_NE(run().find("assets: 0 made, 3 up to date, 0 removed"), std::string::npos);

    // A change to one sheet repacks the texture and both plists.
    std::string changed = manifest;
    // "4 90" occurs once in the manifest, in the line_2.png entry, so no other frame changes.
    changed.replace(changed.find("4 90"), 4, "4 95");
    writeManifest(changed);
    EXPECT_NE(run().find("assets: 1 made, 2 up to date, 0 removed"), std::string::npos);
    // The plist states the size before turning, so this tall frame appears as {4,95} and not as
    // {95,4}.
    EXPECT_NE(read("d/line.plist").find("{4,95}"), std::string::npos);
    EXPECT_EQ(read("d/balloon.plist").find("line_"), std::string::npos);
}

TEST_F(AssetGenRun, ASharedTextureMadeTwiceFails) {
    struct Case {
        const char* manifest;
        const char* error;
    };
    // The error names the later line, 3 in both cases. In the second case sharing d/t.png is
    // allowed, and the repeated d/a.plist is the clash.
    const Case cases[] = {
        {"sheet d/a.plist d/t.png\nframe f.png 4 4 #000000\nimage d/t.png 4 4 #000000\n",
         "m.txt:3: d/t.png is also made by"},
        {"sheet d/a.plist d/t.png\nframe f.png 4 4 #000000\nsheet d/a.plist d/t.png\nframe g.png 4 4 #000000\n",
         "m.txt:3: d/a.plist is also made by"},
    };
    for (const Case& c : cases) {
        writeManifest(c.manifest);
        int status = -1;
        std::string out = run(&status);
        EXPECT_EQ(status, 1) << c.manifest;
        EXPECT_NE(out.find(c.error), std::string::npos) << out;
    }
}

} // namespace
