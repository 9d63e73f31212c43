/*
 * Checks the recording engine from two sides: the text log of its calls, which has a size limit,
 * and the player state (effects by id, music, volumes), which goes on past that limit. The ids
 * that playEffect returns are the handles for the pause, resume and stop calls that follow, so the
 * order of calls matters throughout. The first tests build their own engine; the last one works on
 * the global instance of AudioEngine and puts the default back when it is done.
 */
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::RecordingAudioEngine;

// The log text is part of the contract: flags appear as 0 or 1, the volume with two decimals, and
// playEffect also notes the id it handed out. stopBackgroundMusic without an argument is logged as
// release=0.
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
    // Names are compared whole, not as prefixes: "play" counts nothing although two logged calls
    // begin with it.
    EXPECT_EQ(audio.countCalls("play"), 0u);
    EXPECT_EQ(audio.callCount(), expected.size());
}

// A long run without sound keeps bounded memory: the newest calls in order, a count of all of them.
TEST(RecordingAudioEngine, KeepsTheLatestCallsAndCountsAll) {
    // With room for 3 entries, calls 0 and 1 are pushed out by 3 and 4, which leaves 2, 3 and 4.
    RecordingAudioEngine audio(3);
    for (int i = 0; i < 5; ++i)
        audio.preloadEffect(std::to_string(i) + ".ogg");
    EXPECT_EQ(audio.calls(),
              (std::vector<std::string>{"preloadEffect 2.ogg", "preloadEffect 3.ogg", "preloadEffect 4.ogg"}));
    EXPECT_EQ(audio.callCount(), 5u);
    // countCalls looks only at the entries still kept, so it gives 3, while callCount also
    // includes the two dropped ones and gives 5.
    EXPECT_EQ(audio.countCalls("preloadEffect"), 3u);
    EXPECT_EQ(audio.loadedEffects().size(), 5u) << "the player's state keeps everything";
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(audio.callCount(), 0u);

    RecordingAudioEngine standard;
    // Five calls more than the default limit: ids 1 to 5 fall out, so the oldest kept entry is
    // "stopEffect 6".
    const size_t total = RecordingAudioEngine::kKeptCalls + 5;
    for (size_t i = 0; i < total; ++i)
        standard.stopEffect(static_cast<unsigned>(i + 1));
    std::vector<std::string> kept = standard.calls();
    // Must be fatal, since front() and back() below are undefined on an empty vector.
    ASSERT_EQ(kept.size(), RecordingAudioEngine::kKeptCalls);
    EXPECT_EQ(kept.front(), "stopEffect 6");
    EXPECT_EQ(kept.back(), "stopEffect " + std::to_string(total));
    EXPECT_EQ(standard.callCount(), total);
}

TEST(RecordingAudioEngine, EffectStatesFollowTheCalls) {
    RecordingAudioEngine audio;
    unsigned a = audio.playEffect("a.ogg");
    unsigned b = audio.playEffect("b.ogg");
    unsigned a2 = audio.playEffect("a.ogg");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // Two playbacks of one file get separate ids, so each can be controlled alone.
    EXPECT_NE(a, a2);

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(a) && audio.isEffectPaused(b));
    audio.resumeEffect(b);
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.isEffectPaused(a));
    // Everything plays again before the unload, so the FALSE results below come from unloading and
    // not from the earlier pause.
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
        // Lambdas without captures convert to a plain function pointer; the engine comes in as an
        // argument, so the table can be built before the engine exists.
        void (*call)(RecordingAudioEngine&);
        bool playing;
        bool loaded;
        const char* path;
    };
    // The rows run in sequence on one engine and each builds on the state left by the row before.
    // A stop with false keeps the track loaded, yet a resume after it does not start it again; a
    // stop with true also unloads the track and clears the path.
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

    // Both volumes are clamped to the range 0 to 1: 1.5 becomes 1 and -1 becomes 0.
    const struct { float set, expect; } volumes[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& v : volumes) {
        audio.setEffectsVolume(v.set);
        audio.setBackgroundMusicVolume(v.set);
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), v.expect);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), v.expect);
    }
}

TEST(AudioEngine, DefaultsToARecorderAndTakesAnInstalledEngine) {
    // Installing null brings back the default engine, so the check does not depend on what was
    // installed earlier in the process.
    engine::AudioEngine::setInstance(nullptr);
    auto* recorder = dynamic_cast<RecordingAudioEngine*>(engine::AudioEngine::getInstance());
    ASSERT_NE(recorder, nullptr);
    auto mine = std::make_unique<RecordingAudioEngine>();
    // Taken before the move, because mine is null afterwards and the engine belongs to
    // AudioEngine.
    RecordingAudioEngine* raw = mine.get();
    engine::AudioEngine::setInstance(std::move(mine));
    EXPECT_EQ(engine::AudioEngine::getInstance(), raw);
    engine::AudioEngine::getInstance()->playEffect("z.ogg");
    EXPECT_EQ(raw->countCalls("playEffect"), 1u);
    // Later tests in the same process get the default again; raw must not be used from here on.
    engine::AudioEngine::setInstance(nullptr);
}

} // namespace
