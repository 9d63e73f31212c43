// Frame animations built from a sheet and a frame-name pattern, on the sample pack's monkey sheets.
#include "game/common/AnimActionHelper.h"

#include "engine/base/Log.h"
#include "engine/nodes/Animation.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/support/GameFixture.h"

namespace {

const char* const kMonkeySheet = "shortLongScene/monkeyAction/monkey/monkey.plist";
const char* const kTreeSheet = "shortLongScene/monkeyAction/reachTree/reachTree.plist";

class AnimActionHelperTest : public gametest::GameFixture {
protected:
    // The pack's search paths.
    void SetUp() override { boot(); }

    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame(const char* sheet, const std::string& name) const {
        return cache->getSpriteFrameByName(engine::SpriteFrameCache::frameId(sheet, name));
    }
};

TEST_F(AnimActionHelperTest, CountGivesFramesOneToCountMinusOne) {
    const struct {
        int count;
        size_t frames;
    } cases[] = {{0, 0}, {1, 0}, {-3, 0}, {2, 1}, {5, 4}, {6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        engine::Animation* animation = AnimActionHelper::createAnim(kMonkeySheet, "monkey_%d.png", c.count, 0.34f);
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->getFrames().size(), c.frames);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.34f);
        EXPECT_FLOAT_EQ(animation->getDuration(), 0.34f * static_cast<float>(c.frames));
        for (size_t i = 0; i < c.frames; ++i)
            EXPECT_EQ(animation->getFrames()[i].spriteFrame,
                      frame(kMonkeySheet, "monkey_" + std::to_string(i + 1) + ".png"));
    }
    // The sheet holds monkey_6 too; count 6 stops before it.
    EXPECT_NE(frame(kMonkeySheet, "monkey_6.png"), nullptr);
}

TEST_F(AnimActionHelperTest, SheetIsLoadedOnceAndEachCallGivesItsOwnAnimation) {
    engine::Animation* first = AnimActionHelper::createAnim(kMonkeySheet, "monkey_%d.png", 5, 0.1f);
    engine::SpriteFrame* loaded = frame(kMonkeySheet, "monkey_1.png");
    const size_t frames = cache->getSpriteFrameCount();
    engine::Animation* second = AnimActionHelper::createAnim(kMonkeySheet, "monkey_%d.png", 5, 0.2f);
    EXPECT_EQ(cache->getSpriteFrameCount(), frames);
    // A second load would have replaced the cached frames.
    EXPECT_EQ(frame(kMonkeySheet, "monkey_1.png"), loaded);
    ASSERT_NE(first, second);
    EXPECT_FLOAT_EQ(first->getDelayPerUnit(), 0.1f);
    EXPECT_FLOAT_EQ(second->getDelayPerUnit(), 0.2f);
    EXPECT_EQ(first->getFrames().size(), 4u);
    EXPECT_EQ(second->getFrames().size(), 4u);
}

TEST_F(AnimActionHelperTest, MissingFramesAreLeftOutAndLogged) {
    engine::LogCapture log;
    // The climb sheet holds reachTree_1 to reachTree_17: 18 is not there.
    engine::Animation* animation = AnimActionHelper::createAnim(kTreeSheet, "reachTree_%d.png", 19, 0.3f);
    ASSERT_EQ(animation->getFrames().size(), 17u);
    for (const auto& f : animation->getFrames())
        EXPECT_NE(f.spriteFrame, nullptr);
    EXPECT_TRUE(log.mentions("reachTree_18.png"));

    // A sheet that does not exist gives an empty animation.
    engine::Animation* none = AnimActionHelper::createAnim("nowhere/none.plist", "none_%d.png", 4, 0.3f);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getFrames().empty());
}

TEST_F(AnimActionHelperTest, PatternIsDataNotAFormat) {
    EXPECT_EQ(AnimActionHelper::frameName("eat_%d.png", 3), "eat_3.png");
    EXPECT_EQ(AnimActionHelper::frameName("short%d.png", 12), "short12.png");
    // Only the first "%d" is a number; other conversions stay text and read nothing.
    EXPECT_EQ(AnimActionHelper::frameName("%s_%d_%d.png", 1), "%s_1_%d.png");
    EXPECT_EQ(AnimActionHelper::frameName("plain.png", 1), "plain.png");
}

} // namespace
