/*
 * Checks how TextureCache shares textures and lets them go, and how Texture2D tracks uploads and
 * reports destruction to its backend. The fixture points FileUtils at a temporary tree with two
 * PNGs, then empties the cache and resets FileUtils, because both singletons outlive a test. The
 * removal test follows reference counts, with a retain() standing for a second owner.
 */
#include "engine/textures/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Texture2D;
using engine::TextureCache;

struct TextureCacheTest : ::testing::Test {
    void SetUp() override {
        files->setResourceRoot(dir.path());
        // Makes the short name "a.png" resolve to dir.path() + "res/a.png", the key the cache
        // reports.
        files->setSearchPaths({"res/"});
        dir.writePng("res/a.png", 4, 2);
        dir.writePng("res/b.png", 8, 8);
    }
    void TearDown() override {
        cache->removeAllTextures();
        files->reset();
    }
    engine_test::TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, FileTexturesAreCachedByFullPath) {
    Texture2D* a = cache->addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache->addImage("a.png"), a);
    EXPECT_EQ(cache->addImage(dir.path() + "res/a.png"), a);
    EXPECT_EQ(cache->getTextureForKey("a.png"), a);
    EXPECT_EQ(cache->getKeyForTexture(a), dir.path() + "res/a.png");
    EXPECT_EQ(a->getPixelsWide(), 4);
    EXPECT_EQ(a->getPixelsHigh(), 2);
    EXPECT_EQ(a->getPixels().size(), 4u * 2u * 4u);
    EXPECT_EQ(a->getContentSize(), engine::Size(4, 2));
    // 4 x 2 pixels at 4 bytes each; b.png is not loaded here, so it adds nothing.
    EXPECT_EQ(cache->getTotalBytes(), 32u);

    engine::LogCapture capture;
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_TRUE(capture.mentions("missing.png"));
    dir.write("res/bad.png", "not a picture");
    EXPECT_EQ(cache->addImage("bad.png"), nullptr);
    // Neither the missing nor the undecodable file left an entry.
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, ImagesAreCachedUnderTheirKey) {
    const unsigned char pixel[4] = {10, 20, 30, 255};
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixel, 1, 1, true));
    Texture2D* t = cache->addImage(&image, "zip:logo.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache->getTextureForKey("zip:logo.png"), t);
    // A key already in use returns the texture held under it, not a second one.
    EXPECT_EQ(cache->addImage(&image, "zip:logo.png"), t);
    cache->removeTextureForKey("zip:logo.png");
    EXPECT_EQ(cache->getTextureForKey("zip:logo.png"), nullptr);
}

TEST_F(TextureCacheTest, RemovalDropsOnlyTheCachesReference) {
    Texture2D* a = cache->addImage("a.png");
    Texture2D* b = cache->addImage("b.png");
    ASSERT_TRUE(a && b);
    a->retain(); // a sprite still shows it
    // a has two references, the cache's and this test's; b has only the cache's, so b alone counts
    // as unused.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("a.png"), a);
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);

    // Counted after b is gone, so the drop of one at the end is due to a.
    size_t live = Texture2D::liveCount();
    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(a->getPixelsWide(), 4);
    a->release();
    EXPECT_EQ(Texture2D::liveCount(), live - 1);
    cache->removeTextureForKey("never.png"); // unknown keys are ignored
}

// Keeps the handle number, not the texture, which is about to disappear when the callback runs.
struct RecordingBackend : engine::TextureBackend {
    std::vector<unsigned> destroyed;
    void textureDestroyed(Texture2D& texture) override { destroyed.push_back(texture.getHandle()); }
};

TEST_F(TextureCacheTest, RendererHookSeesUploadsAndDestruction) {
    RecordingBackend backend;
    Texture2D::setBackend(&backend);
    auto* t = new Texture2D;
    const unsigned char pixels[8] = {};
    ASSERT_TRUE(t->initWithData(pixels, 2, 1));
    EXPECT_TRUE(t->needsUpload());
    // Marks the current version as uploaded under handle 7; the later updatePixels() makes that
    // upload stale again.
    t->setHandle(7, t->getVersion());
    EXPECT_FALSE(t->needsUpload());
    ASSERT_TRUE(t->updatePixels(pixels, 1, 2));
    EXPECT_TRUE(t->needsUpload());
    t->release();
    EXPECT_EQ(backend.destroyed, std::vector<unsigned>{7});
    // The backend is a local, so the static pointer must be cleared before it goes out of scope,
    // or a later texture's destruction would call a dead object.
    Texture2D::setBackend(nullptr);
}

} // namespace
