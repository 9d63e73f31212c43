/*
 * Tests the animation registry against XML files and sprite sheets written to a temporary asset
 * tree. A test usually loads an animation description, builds an action from it, and then looks at
 * the stored entry, the frames of the action and the use counts of the sheet. The central rule is
 * that building an action may load a missing sheet, and that the entry remembers this reload until
 * something gives it up. The registry, the texture manager, the sprite frame cache and the
 * autorelease pool are process-wide, so the fixture clears them around every test.
 */
#include "framework/resource/LMAnimate.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "framework/resource/LMTexture.h"
#include "framework/support/AssetTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lorimat::LMAnimate;
using lorimat::LMAnimateData;
using lorimat::LMTexture;

namespace {

// The fixture writes both sheets but loads neither, so a test that needs the frames present from
// the start must call LMTexture::load itself.
const char* const kSheet = "anim/s.plist";
const char* const kOther = "anim/t.plist";

// The body lands directly under the root element, so a case can place several animations, or
// foreign tags, side by side as siblings.
std::string animFile(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<animations>\n" + body + "</animations>\n";
}

class LMAnimateTest : public ::testing::Test {
protected:
    // The sheets are written before the tree is installed, and the texture manager is torn down
    // and started again so that load and use counts left by an earlier test cannot reach the
    // assertions.
    void SetUp() override {
        tree.writeSheet(std::string("res/") + kSheet, {{"a.png", 8, 8}, {"b.png", 8, 8}, {"c.png", 8, 8}});
        tree.writeSheet(std::string("res/") + kOther, {{"x.png", 4, 4}});
        tree.install({"res/"});
        LMTexture::getInstance()->destroy();
        LMTexture::getInstance()->init();
    }
    // Animations are removed before the texture manager is destroyed, because removing an entry
    // can give up a sheet through that manager. The list has to name every animation that the
    // tests add to the registry; a new name must be added here or it stays for later tests. The
    // drain comes last and frees the autoreleased actions.
    void TearDown() override {
        for (const char* name : {"a", "b", "walk", "keep", "first", "second", "before"})
            animates()->removeAnimate(name);
        LMTexture::getInstance()->destroy();
        engine::AutoreleasePool::getInstance()->drain();
    }
    static LMAnimate* animates() { return LMAnimate::getInstance(); }
    // Every call overwrites the same file, so loading twice in a test replaces the description,
    // and "test-anim.xml" is the name to pass to unload.
    void loadText(const std::string& body) {
        tree.write("res/test-anim.xml", animFile(body));
        animates()->load("test-anim.xml");
    }
    // A null action counts as zero frames, so a caller that expects 0 accepts both "no action" and
    // "an action without frames".
    static size_t frameCount(engine::Animate* action) {
        return action ? action->getAnimation()->getFrames().size() : 0;
    }
    static bool framesLoaded(const std::string& sheet) {
        return engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet);
    }
    lmtest::AssetTree tree;
};

// One row of the parser table. When added is false the lookup must give null, and num, delay and
// frames are not compared.
struct ParseCase {
    const char* what;
    const char* body;
    const char* name;
    bool added;
    // The count as stored, which need not match the list: a file that says num="5" with one frame
    // keeps 5 here and one id in frames.
    int num;
    float delay;
    std::vector<std::string> frames;
};

// Shows how the parser treats gaps. A missing num is taken from the list (two frames give 2), a
// missing delay becomes DefaultDelay, and an empty frame is dropped from the list while num stays
// 2. Tags before the first frame element are ignored, but after it any tag counts as a frame:
// skip, frame, x, frame gives s@1, s@2, s@3. The same holds one level up for anim and its
// siblings.
TEST_F(LMAnimateTest, ParsesTheFileFormat) {
    const ParseCase cases[] = {
        {"plain",
         R"(<anim name="a"><frames num="2" delay="0.25"><frame>s@1</frame><frame>s@2</frame></frames></anim>)",
         "a",
         true,
         2,
         0.25f,
         {"s@1", "s@2"}},
        {"no frame elements", R"(<anim name="a"><frames num="2" delay="0.2"></frames></anim>)", "a", false, 0, 0, {}},
        {"no frames element", R"(<anim name="a"><frame>s@1</frame></anim>)", "a", false, 0, 0, {}},
        {"tags before and after the first frame",
         R"(<anim name="a"><frames num="3" delay="0.1"><skip>s@0</skip><frame>s@1</frame><x>s@2</x><frame>s@3</frame></frames></anim>)",
         "a",
         true,
         3,
         0.1f,
         {"s@1", "s@2", "s@3"}},
        {"num larger than the list",
         R"(<anim name="a"><frames num="5" delay="0.1"><frame>s@1</frame></frames></anim>)",
         "a",
         true,
         5,
         0.1f,
         {"s@1"}},
        {"missing delay",
         R"(<anim name="a"><frames num="1"><frame>s@1</frame></frames></anim>)",
         "a",
         true,
         1,
         LMAnimateData::DefaultDelay,
         {"s@1"}},
        {"missing num",
         R"(<anim name="a"><frames delay="0.5"><frame>s@1</frame><frame>s@2</frame></frames></anim>)",
         "a",
         true,
         2,
         0.5f,
         {"s@1", "s@2"}},
        {"empty frame text",
         R"(<anim name="a"><frames num="2" delay="0.1"><frame></frame><frame>s@2</frame></frames></anim>)",
         "a",
         true,
         2,
         0.1f,
         {"s@2"}},
        {"frame ids on lines of their own",
         "<anim name=\"a\"><frames num=\"2\" delay=\"0.1\">\n  <frame>\n    s@1\n  </frame>\n"
         "  <frame> s@2 </frame>\n</frames></anim>",
         "a",
         true,
         2,
         0.1f,
         {"s@1", "s@2"}},
        {"later siblings of any tag are animations",
         R"(<anim name="first"><frames num="1" delay="0.1"><frame>s@1</frame></frames></anim>
            <other name="second"><frames num="1" delay="0.1"><frame>s@2</frame></frames></other>)",
         "second",
         true,
         1,
         0.1f,
         {"s@2"}},
        {"siblings before the first anim are not",
         R"(<x name="before"><frames num="1" delay="0.1"><frame>s@1</frame></frames></x>
            <anim name="first"><frames num="1" delay="0.1"><frame>s@1</frame></frames></anim>)",
         "before",
         false,
         0,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Holds the messages that the malformed cases may log; nothing is asserted about them.
        engine::LogCapture quiet;
        loadText(c.body);
        const LMAnimateData* data = animates()->getAnimateData(c.name);
        // Compares presence with the expectation in both directions, so the block below runs just
        // for rows that should have been added.
        ASSERT_EQ(data != nullptr, c.added);
        if (data) {
            EXPECT_EQ(data->num, c.num);
            EXPECT_FLOAT_EQ(data->delay, c.delay);
            EXPECT_EQ(data->frames, c.frames);
            // Parsing alone must not record a reload; that happens when an action is built.
            EXPECT_TRUE(data->reloadPlist.empty());
        }
        // The entry is removed after its last use, since data points into the registry. "first"
        // goes as well because the sibling cases add it next to the name they look up, and a
        // leftover could hide a failure in a later row.
        animates()->removeAnimate(c.name);
        animates()->removeAnimate("first");
    }
}

// Covers input that must leave the registry as it was. An entry named "keep" is added by hand, and
// then a file describes the same name without a single frame; the old list with k@1 has to
// survive.
TEST_F(LMAnimateTest, BadFilesAddNothingAndAnEmptyAnimKeepsTheOldEntry) {
    LMAnimateData keep;
    keep.num = 1;
    keep.frames = {"k@1"};
    animates()->addAnimate("keep", keep);
    engine::LogCapture log;
    loadText(R"(<anim name="keep"><frames num="1" delay="0.1"></frames></anim>)");
    ASSERT_NE(animates()->getAnimateData("keep"), nullptr);
    EXPECT_EQ(animates()->getAnimateData("keep")->frames, std::vector<std::string>{"k@1"});

    // The first file ends with its elements still open and the second is never written, so one
    // load fails in parsing and the other in reading.
    tree.write("res/broken.xml", "<animations><anim name=\"a\">");
    animates()->load("broken.xml");
    animates()->load("missing.xml");
    EXPECT_FALSE(animates()->hasAnimate("a"));
    EXPECT_TRUE(log.mentions("broken.xml"));

    // An animation without a name has no key to be stored under, so it is reported in the log.
    loadText(R"(<anim><frames num="1" delay="0.1"><frame>s@1</frame></frames></anim>)");
    EXPECT_TRUE(log.mentions("no name"));
    // Unknown names are legal input: the lookup gives null, and the two calls after it must simply
    // return.
    EXPECT_EQ(animates()->getAnimate("never-loaded"), nullptr);
    animates()->dynamicUnLoad("never-loaded");
    animates()->removeAnimate("never-loaded");
}

// Both animations come from the file, while "walk" is added directly, so unloading the file must
// take the first two and leave the third.
TEST_F(LMAnimateTest, UnloadRemovesTheFilesAnimations) {
    loadText(R"(<anim name="a"><frames num="1" delay="0.1"><frame>s@1</frame></frames></anim>
                <anim name="b"><frames num="1" delay="0.1"><frame>s@2</frame></frames></anim>)");
    LMAnimateData walk;
    walk.frames = {"w@1"};
    animates()->addAnimate("walk", walk);
    animates()->unload("test-anim.xml");
    EXPECT_FALSE(animates()->hasAnimate("a"));
    EXPECT_FALSE(animates()->hasAnimate("b"));
    EXPECT_TRUE(animates()->hasAnimate("walk"));
}

// The number of frames shown is the smaller of num and the list length, with a negative num
// treated as zero: num 2 with five ids shows 2, num 5 with two ids shows 2, and num 0 or -1 shows
// none.
TEST_F(LMAnimateTest, FramesAreBoundedByNumAndByTheList) {
    struct Case {
        int num;
        std::vector<std::string> frames;
        size_t shown;
    } cases[] = {
        {2,
         {"anim/s.plist@a.png", "anim/s.plist@b.png", "anim/s.plist@c.png", "anim/s.plist@a.png", "anim/s.plist@b.png"},
         2},
        {5, {"anim/s.plist@a.png", "anim/s.plist@b.png"}, 2},
        {0, {"anim/s.plist@a.png"}, 0},
        {-1, {"anim/s.plist@a.png"}, 0},
    };
    // Loading the sheet first keeps reloading out of this test, which is why reloadPlist must
    // still be empty after each build.
    LMTexture::load(kSheet, false);
    for (const auto& c : cases) {
        LMAnimateData data;
        data.num = c.num;
        data.delay = 0.2f;
        data.frames = c.frames;
        engine::Animate* action = animates()->getAnimate(data);
        EXPECT_EQ(frameCount(action), c.shown) << "num " << c.num;
        // The rows that expect zero frames may yield null, so the delay is compared just when
        // there is an action.
        if (action) {
            EXPECT_FLOAT_EQ(action->getAnimation()->getDelayPerUnit(), 0.2f);
        }
        EXPECT_TRUE(data.reloadPlist.empty());
    }
}

// An id that cannot be resolved shortens the animation instead of failing it: three ids with one
// from a sheet that does not exist give two frames, and the log names the lost id.
TEST_F(LMAnimateTest, MissingFramesAreSkipped) {
    LMTexture::load(kSheet, false);
    LMAnimateData data;
    data.num = 3;
    data.frames = {"anim/s.plist@a.png", "anim/nosuch.plist@z.png", "anim/s.plist@c.png"};
    engine::LogCapture log;
    engine::Animate* action = animates()->getAnimate(data);
    ASSERT_EQ(frameCount(action), 2u);
    EXPECT_TRUE(log.mentions("anim/nosuch.plist@z.png"));

    // With no frame left the result is null rather than an empty action, and the sheet that could
    // not be loaded is not recorded as a reload.
    LMAnimateData none;
    none.num = 1;
    none.frames = {"anim/nosuch.plist@z.png"};
    EXPECT_EQ(animates()->getAnimate(none), nullptr);
    EXPECT_TRUE(none.reloadPlist.empty());
}

// Three frames from one unloaded sheet must cause a single reload: the set holds one path and the
// use count is 1, not 3.
TEST_F(LMAnimateTest, UnloadedSheetIsReloadedOnceAndGivenUp) {
    loadText(R"(<anim name="walk"><frames num="3" delay="0.1">
                  <frame>anim/s.plist@a.png</frame><frame>anim/s.plist@b.png</frame><frame>anim/s.plist@c.png</frame>
                </frames></anim>)");
    ASSERT_FALSE(LMTexture::isLoaded(kSheet));
    engine::Animate* action = animates()->getAnimate("walk");
    EXPECT_EQ(frameCount(action), 3u);
    // This pointer is read again after dynamicUnLoad, which works because that call empties the
    // reload set but keeps the entry itself.
    const LMAnimateData* stored = animates()->getAnimateData("walk");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->reloadPlist, std::set<std::string>{kSheet});
    EXPECT_EQ(LMTexture::getUseCount(kSheet), 1);

    animates()->dynamicUnLoad("walk");
    EXPECT_TRUE(stored->reloadPlist.empty());
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
    EXPECT_FALSE(framesLoaded(kSheet));
    // A second dynamicUnLoad gives up nothing more.
    animates()->dynamicUnLoad("walk");
}

// The animation, a sprite and a preload hold the sheet at the same time. When the animation lets
// go, one use (the sprite) and one load (the preload) must remain, and the sheet goes away after
// both of those are returned.
TEST_F(LMAnimateTest, GivingUpAReloadLeavesTheSheetToItsOtherHolders) {
    loadText(R"(<anim name="walk"><frames num="2" delay="0.1">
                  <frame>anim/s.plist@a.png</frame><frame>anim/s.plist@b.png</frame></frames></anim>)");
    ASSERT_NE(animates()->getAnimate("walk"), nullptr);
    // While the animation holds its reload, a sprite shows a frame of the sheet and a screen preloads it.
    ASSERT_TRUE(LMTexture::retainFrameSource("anim/s.plist@a.png"));
    ASSERT_TRUE(LMTexture::load(kSheet, false));
    animates()->dynamicUnLoad("walk");
    EXPECT_TRUE(framesLoaded(kSheet));
    EXPECT_EQ(LMTexture::getUseCount(kSheet), 1);
    EXPECT_EQ(LMTexture::getLoadCount(kSheet), 1);

    // With the sheet there, building the action again reloads nothing.
    ASSERT_NE(animates()->getAnimate("walk"), nullptr);
    // A build records a reload just when it had to load the sheet, so here there is nothing to
    // give up later.
    EXPECT_TRUE(animates()->getAnimateData("walk")->reloadPlist.empty());
    LMTexture::releaseFrameSource("anim/s.plist@a.png");
    LMTexture::unload(kSheet, false);
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
}

// Replacing an entry must return the sheet that the old one reloaded; otherwise its reload record
// would be lost with it and the use count would stay at 1 for good.
TEST_F(LMAnimateTest, LoadingAgainGivesUpTheReplacedEntrysReload) {
    const char* walk =
        R"(<anim name="walk"><frames num="1" delay="0.1"><frame>anim/s.plist@a.png</frame></frames></anim>)";
    loadText(walk);
    ASSERT_NE(animates()->getAnimate("walk"), nullptr);
    EXPECT_EQ(LMTexture::getUseCount(kSheet), 1);
    loadText(walk);
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
    EXPECT_TRUE(animates()->getAnimateData("walk")->reloadPlist.empty());
    // removeAnimate gives up a reload too.
    ASSERT_NE(animates()->getAnimate("walk"), nullptr);
    animates()->removeAnimate("walk");
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
}

// An action must own what it shows. The test drops the sheet from the caches in the middle and
// then plays the action through on a sprite.
TEST_F(LMAnimateTest, ActionPlaysOnAfterTheCachesDropItsSheet) {
    loadText(R"(<anim name="walk"><frames num="3" delay="0.1">
                  <frame>anim/s.plist@a.png</frame><frame>anim/s.plist@b.png</frame><frame>anim/s.plist@c.png</frame>
                </frames></anim>)");
    engine::Animate* action = animates()->getAnimate("walk");
    ASSERT_NE(action, nullptr);
    // The action is autoreleased, so without this retain the drain below would destroy it. The raw
    // frame pointers collected next stay valid through the animation that the action holds.
    action->retain();
    std::vector<engine::SpriteFrame*> frames;
    for (const auto& frame : action->getAnimation()->getFrames())
        frames.push_back(frame.spriteFrame);
    animates()->dynamicUnLoad("walk");
    ASSERT_FALSE(framesLoaded(kSheet));
    // Draining now makes sure that no pending autorelease is what keeps the frames alive during
    // playback.
    engine::AutoreleasePool::getInstance()->drain();

    engine::Sprite* sprite = engine::Sprite::create();
    sprite->retain();
    action->startWithTarget(sprite);
    // With a delay of 0.1 the three frames cover 0 to 0.3 seconds, and the steps add up to 0.05,
    // 0.15 and 0.25, well away from the frame borders where rounding could pick a neighbour.
    for (int i = 0; i < 3; ++i) {
        action->step(i == 0 ? 0.05f : 0.1f); // the middle of each frame
        EXPECT_TRUE(sprite->isFrameDisplayed(frames[static_cast<size_t>(i)])) << "frame " << i;
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_GT(sprite->getTexture()->getContentSizeInPixels().width, 0);
    }
    action->release();
    sprite->release();
}

} // namespace
