/*
 * Runs the SDL_mixer audio engine on the sample assets, covering effects, volume limits, missing
 * files and the states of the background music. The fixture creates a new engine for each test and
 * destroys it afterwards; the file lookup it configures is shared through a singleton, so it is
 * reset after each test as well. Where no engine can be created, the tests are skipped instead of
 * failing.
 */
#include "desktop/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// SDL's dummy audio driver: real mixing, no sound device needed.
class SdlMixerTest : public ::testing::Test {
protected:
    // The driver name must be in the environment before create() opens the audio, because SDL
    // reads it when its audio starts.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils::getInstance()->setResourceRoot(LM_ASSETS_DIR "/");
        engine::FileUtils::getInstance()->setSearchPaths({"resource-android/"});
        engine::FileUtils::getInstance()->setSearchResolutionsOrder({"Lang/en/"});
        audio_ = desktop::SdlMixerAudioEngine::create();
        if (!audio_) GTEST_SKIP() << "SDL_mixer cannot open the dummy audio driver";
    }
    // GoogleTest calls this after a skipped SetUp too, so audio_ may be null here.
    void TearDown() override {
        audio_.reset();
        engine::FileUtils::getInstance()->reset();
    }
    std::unique_ptr<desktop::SdlMixerAudioEngine> audio_;
};

TEST_F(SdlMixerTest, EffectsPlayStopAndUnload) {
    unsigned int click = audio_->playEffect("fixtures/click.ogg", true);
    unsigned int hello = audio_->playEffect("fixtures/hello.ogg");
    EXPECT_NE(click, 0u);
    EXPECT_NE(hello, 0u);
    EXPECT_NE(click, hello);
    audio_->pauseEffect(click);
    audio_->resumeEffect(click);
    audio_->stopEffect(click);
    audio_->stopEffect(click); // a second stop is harmless
    audio_->unloadEffect("fixtures/hello.ogg");
    // This handle's sound is already unloaded; stopping it must still be harmless.
    audio_->stopEffect(hello);
    EXPECT_NE(audio_->playEffect("fixtures/hello.ogg"), 0u); // loads again
    // Volumes are held to the range 0 to 1: 3 reads back as 1, and -1 as 0.
    audio_->setEffectsVolume(3);
    EXPECT_EQ(audio_->getEffectsVolume(), 1.0f);
    audio_->setEffectsVolume(-1);
    EXPECT_EQ(audio_->getEffectsVolume(), 0.0f);
}

// A held pump starts a tick every frame: the mixer grows to take them, and what it cannot take logs once.
TEST_F(SdlMixerTest, ManyOverlappingEffectsGrowTheMixerAndLogOnce) {
    engine::LogCapture capture;
    int played = 0;
    for (int i = 0; i < 100; ++i)
        played += audio_->playEffect("fixtures/click.ogg", true) != 0 ? 1 : 0;
    EXPECT_GE(played, 32);
    // At least one effect has to be refused, or the message counted below would never be logged.
    EXPECT_LT(played, 100);
    size_t noChannel = 0;
    for (const auto& line : capture.lines())
        noChannel += line.find("no free channel") != std::string::npos ? 1 : 0;
    EXPECT_EQ(noChannel, 1u);
    audio_->stopAllEffects();
}

TEST_F(SdlMixerTest, MissingSoundsAnswerZeroAndLog) {
    engine::LogCapture log;
    EXPECT_EQ(audio_->playEffect("fixtures/none.ogg"), 0u);
    EXPECT_TRUE(log.contains("AUDIO: [fixtures/none.ogg] not found"));
    audio_->playBackgroundMusic("fixtures/none.ogg", true);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

// Paused music counts as not playing, so the same query answers false both after a pause and after
// a stop.
TEST_F(SdlMixerTest, MusicPausesResumesAndStops) {
    audio_->playBackgroundMusic("fixtures/hello.ogg", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic(true);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

} // namespace
