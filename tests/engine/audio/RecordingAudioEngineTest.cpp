#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::RecordingAudioEngine;

TEST(RecordingAudioEngine, RecordsEveryCallInOrder) {
    RecordingAudioEngine audio;
    audio.preloadEffect("a.ogg");
    unsigned id = audio.playEffect("a.ogg", true);
    audio.pauseEffect(id);
    audio.setEffectsVolume(0.5f);
    audio.playBackgroundMusic("bg.ogg", true);
    audio.stopBackgroundMusic();
    const std::vector<std::string> expected = {
        "preloadEffect a.ogg",   "playEffect a.ogg loop=1 id=1",      "pauseEffect 1",
        "setEffectsVolume 0.50", "playBackgroundMusic bg.ogg loop=1", "stopBackgroundMusic release=0",
    };
    EXPECT_EQ(audio.calls(), expected);
    EXPECT_EQ(audio.countCalls("playEffect"), 1u);
    EXPECT_EQ(audio.countCalls("play"), 0u);
}

TEST(RecordingAudioEngine, EffectStatesFollowTheCalls) {
    RecordingAudioEngine audio;
    unsigned a = audio.playEffect("a.ogg");
    unsigned b = audio.playEffect("b.ogg");
    unsigned a2 = audio.playEffect("a.ogg");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(a, a2);

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(a) && audio.isEffectPaused(b));
    audio.resumeEffect(b);
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.isEffectPaused(a));
    audio.resumeAllEffects();

    // Unloading stops every playback of that file, and only of that file.
    audio.unloadEffect("a.ogg");
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(a2));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_EQ(audio.loadedEffects().count("a.ogg"), 0u);

    audio.stopEffect(b);
    EXPECT_TRUE(audio.playingEffects().empty());
    audio.stopEffect(12345); // unknown ids are ignored
}

TEST(RecordingAudioEngine, MusicStatesAndVolumes) {
    struct Step {
        void (*call)(RecordingAudioEngine&);
        bool playing;
        bool loaded;
        const char* path;
    };
    const Step steps[] = {
        {[](RecordingAudioEngine& a) { a.playBackgroundMusic("x.ogg", false); }, true, true, "x.ogg"},
        {[](RecordingAudioEngine& a) { a.pauseBackgroundMusic(); }, false, true, "x.ogg"},
        {[](RecordingAudioEngine& a) { a.resumeBackgroundMusic(); }, true, true, "x.ogg"},
        {[](RecordingAudioEngine& a) { a.stopBackgroundMusic(false); }, false, true, "x.ogg"},
        {[](RecordingAudioEngine& a) { a.resumeBackgroundMusic(); }, false, true, "x.ogg"},
        {[](RecordingAudioEngine& a) { a.playBackgroundMusic("y.ogg", true); }, true, true, "y.ogg"},
        {[](RecordingAudioEngine& a) { a.stopBackgroundMusic(true); }, false, false, ""},
    };
    RecordingAudioEngine audio;
    int index = 0;
    for (const auto& step : steps) {
        step.call(audio);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), step.playing) << "step " << index;
        EXPECT_EQ(audio.isMusicLoaded(), step.loaded) << "step " << index;
        EXPECT_EQ(audio.musicPath(), step.path) << "step " << index;
        ++index;
    }

    const struct { float set, expect; } volumes[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& v : volumes) {
        audio.setEffectsVolume(v.set);
        audio.setBackgroundMusicVolume(v.set);
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), v.expect);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), v.expect);
    }
}

TEST(AudioEngine, DefaultsToARecorderAndTakesAnInstalledEngine) {
    engine::AudioEngine::setInstance(nullptr);
    auto* recorder = dynamic_cast<RecordingAudioEngine*>(engine::AudioEngine::getInstance());
    ASSERT_NE(recorder, nullptr);
    auto mine = std::make_unique<RecordingAudioEngine>();
    RecordingAudioEngine* raw = mine.get();
    engine::AudioEngine::setInstance(std::move(mine));
    EXPECT_EQ(engine::AudioEngine::getInstance(), raw);
    engine::AudioEngine::getInstance()->playEffect("z.ogg");
    EXPECT_EQ(raw->countCalls("playEffect"), 1u);
    engine::AudioEngine::setInstance(nullptr);
}

} // namespace
