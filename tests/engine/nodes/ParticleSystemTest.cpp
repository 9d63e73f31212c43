/*
 * Loads particle systems from plist files in a temporary folder and steps them by hand with fixed
 * time steps, so counts and end times can be worked out from the settings. The basic file drives
 * the tests of loading, emission and finishing; broken variants of it and small plists check that
 * a load fails with a log message. The fixture points the global file lookup at the folder and
 * undoes that after each test.
 */
#include "engine/nodes/ParticleSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Wraps bare key and value pairs in the plist header and root dictionary, so each case spells out
// only the entries it is about.
std::string particlePlist(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

const char* kBasic = "<key>maxParticles</key><integer>20</integer><key>duration</key><real>0.5</real>"
                     "<key>particleLifespan</key><real>0.4</real><key>emissionRate</key><real>40</real>"
                     "<key>speed</key><real>100</real><key>angle</key><real>90</real>"
                     "<key>gravityx</key><real>0</real><key>gravityy</key><real>-50</real>"
                     "<key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>2</real>"
                     "<key>startColorRed</key><real>1</real><key>finishColorAlpha</key><real>0</real>"
                     "<key>textureFileName</key><string>spark.png</string>";

struct ParticleSystemTest : ::testing::Test {
    void SetUp() override {
        files->setResourceRoot(dir.path());
        dir.writePng("fx/spark.png", 4, 4);
        dir.write("fx/basic.plist", particlePlist(kBasic));
    }
    // Autoreleased systems go before the texture cache is cleared, and the resource root is reset
    // before the folder member is destroyed.
    void TearDown() override {
        AutoreleasePool::getInstance()->drain();
        TextureCache::getInstance()->removeAllTextures();
        files->reset();
    }
    engine_test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
};

// The plist names just "spark.png" while the image lies in fx/ under the resource root, so it is
// found only if the name is resolved against the folder of the plist.
TEST_F(ParticleSystemTest, ReadsTheSettingsAndTheTextureBesideTheFile) {
    ParticleSystem* system = ParticleSystem::create("fx/basic.plist");
    ASSERT_NE(system, nullptr);
    const ParticleConfig& c = system->getConfig();
    EXPECT_EQ(c.maxParticles, 20);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.life, 0.4f);
    EXPECT_FLOAT_EQ(c.emissionRate, 40);
    EXPECT_EQ(c.gravity, Point(0, -50));
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, EmitsUpToTheMaximumAndMovesParticles) {
    ParticleSystem* system = ParticleSystem::create("fx/basic.plist");
    // 40 particles a second over 0.1 seconds give 4.
    system->update(0.1f);
    EXPECT_EQ(system->getParticleCount(), 4u);
    // Copied by value, because the next update moves the particle.
    Point before = system->getParticles()[0].position;
    system->update(0.1f);
    // Gravity slows the climb only a little: after 0.2 seconds the upward speed has gone from 100
    // to about 90.
    EXPECT_GT(system->getParticles()[0].position.y, before.y) << "angle 90 flies up";
    ParticleConfig burst = system->getConfig();
    // One step of 0.05 seconds would emit 50 particles, well over the limit of 20. The run lasts
    // 0.5 seconds, longer than one life of 0.4, so expired particles must also be replaced for the
    // count to be 20 at the end.
    burst.emissionRate = 1000;
    burst.duration = -1;
    ParticleSystem* many = ParticleSystem::createWithConfig(burst);
    for (int i = 0; i < 10; ++i)
        many->update(0.05f);
    EXPECT_EQ(many->getParticleCount(), 20u);
    EXPECT_TRUE(many->isActive()) << "duration -1 emits forever";
}

TEST_F(ParticleSystemTest, FinishesAndRemovesItself) {
    const struct {
        bool autoRemove;
        bool stopEarly;
        // A full run emits for 0.5 seconds and its last particles live 0.4 more, so it is over by
        // about 0.9. Stopped at 0.1, the particles alive then are gone by 0.5.
        float finishedBy; // seconds after which it must be finished
    } cases[] = {{true, false, 1.0f}, {false, false, 1.0f}, {true, true, 0.5f}};
    for (const auto& c : cases) {
        Node* parent = Node::create();
        ParticleSystem* system = ParticleSystem::create("fx/basic.plist");
        system->setAutoRemoveOnFinish(c.autoRemove);
        parent->addChild(system);
        // Auto-removal takes the system out of its parent during update; this reference keeps it
        // alive for the checks after the loop and is given back by the release below.
        system->retain();
        float t = 0;
        if (c.stopEarly) {
            system->update(0.1f);
            // Stopping ends emission only: the system turns inactive at once but is not finished
            // until its last particle has died.
            system->stopSystem();
            EXPECT_FALSE(system->isActive());
            EXPECT_GT(system->getParticleCount(), 0u) << "living particles run out";
            t = 0.1f;
        }
        while (t < c.finishedBy) {
            system->update(1.0f / 60);
            t += 1.0f / 60;
        }
        EXPECT_TRUE(system->isFinished()) << c.autoRemove << c.stopEarly;
        EXPECT_EQ(system->getParent() == nullptr, c.autoRemove) << c.autoRemove << c.stopEarly;
        EXPECT_EQ(parent->getChildrenCount(), c.autoRemove ? 0u : 1u);
        system->release();
        // Drained in each round, so the nodes of one case do not pile up into the next.
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(ParticleSystemTest, BadFilesLogAndLoadNothing) {
    std::string good = particlePlist(kBasic);
    // The rows go from text that is no readable plist, through a root of the wrong type and
    // missing required keys, to values that are out of range, not numbers or not finite. Each of
    // them must yield null and a message with the file name.
    const struct {
        const char* label;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not xml", "GIF89a"},
        {"array at the top", "<plist><array/></plist>"},
        {"no maxParticles", particlePlist("<key>particleLifespan</key><real>1</real>")},
        {"no lifespan", particlePlist("<key>maxParticles</key><integer>5</integer>")},
        {"zero particles", particlePlist("<key>maxParticles</key><integer>0</integer><key>particleLifespan</key>"
                                         "<real>1</real>")},
        {"too many particles", particlePlist("<key>maxParticles</key><integer>99999999</integer>"
                                             "<key>particleLifespan</key><real>1</real>")},
        {"never alive", particlePlist("<key>maxParticles</key><integer>5</integer><key>particleLifespan</key>"
                                      "<real>0</real>")},
        {"words for numbers", particlePlist("<key>maxParticles</key><string>many</string>"
                                            "<key>particleLifespan</key><real>1</real>")},
        {"infinite speed", particlePlist("<key>maxParticles</key><integer>5</integer><key>particleLifespan</key>"
                                         "<real>1</real><key>speed</key><real>inf</real>")},
    };
    for (const auto& c : cases) {
        dir.write("fx/bad.plist", c.content);
        // A new capture for each case, so a message from one case cannot satisfy the check of the
        // next.
        LogCapture capture;
        EXPECT_EQ(ParticleSystem::create("fx/bad.plist"), nullptr) << c.label;
        EXPECT_TRUE(capture.mentions("[fx/bad.plist]")) << c.label;
    }
    LogCapture capture;
    EXPECT_EQ(ParticleSystem::create("fx/missing.plist"), nullptr);
    EXPECT_TRUE(capture.mentions("fx/missing.plist"));

    // Only the two required keys plus a texture that does not exist: the system must still be
    // created, just without a texture.
    dir.write("fx/notexture.plist", particlePlist("<key>maxParticles</key><integer>5</integer>"
                                                  "<key>particleLifespan</key><real>1</real>"
                                                  "<key>textureFileName</key><string>gone.png</string>"));
    ParticleSystem* plain = ParticleSystem::create("fx/notexture.plist");
    ASSERT_NE(plain, nullptr) << "a missing texture is logged, not fatal";
    EXPECT_EQ(plain->getTexture(), nullptr);
}

} // namespace
