/*
 * Tests the sound manager by putting a recording audio engine behind it and comparing what the
 * manager reports with what reached the engine. The first fixture works on the manager alone and
 * covers volume, muting, music and loaded effects. The second boots the framework and advances
 * frames by hand, because delayed effects need a view to run on. The manager is a singleton that
 * outlives each test while the engine is replaced, so the state it remembers has to be reset or
 * unloaded.
 */
#include "framework/resource/LMSound.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMLocalize.h"
#include "framework/support/FrameworkFixture.h"
#include "framework/view/LMLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using lorimat::LMSound;

namespace {

// The sound manager on a fresh recording audio engine, initialised as the director does.
class LMSoundTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, since the audio engine slot then owns the
    // recorder.
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        suffix_ = lorimat::LMLocalize::SoundSuffix;
        lorimat::LMLocalize::SoundSuffix = "ogg";
        sound()->init();
        // The singleton may still remember a track from an earlier test, and playing that name
        // again would do nothing. The calls are cleared last, so the counts in a test start after
        // this set-up.
        sound()->stopBgm();
        audio_->clearCalls();
    }
    // Clearing the instance gives up the recorder, so audio_ must not be used after this.
    void TearDown() override {
        lorimat::LMLocalize::SoundSuffix = suffix_;
        engine::AudioEngine::setInstance(nullptr);
    }
    static LMSound* sound() { return LMSound::getInstance(); }

    engine::RecordingAudioEngine* audio_ = nullptr;
    std::string suffix_;
};

// Holds member pointers for one kind of sound, so that one table of steps can run for both effects
// and music.
struct Kind {
    const char* name;
    LMSound::SoundType type;
    void (LMSound::*mute)();
    void (LMSound::*normal)();
    void (LMSound::*setVolume)(float);
    // The volume as the manager keeps it, in contrast to engineVolume, which is what the engine
    // was last told. They differ while muted: the engine is at 0 and the stored value stays.
    float (LMSound::*storedVolume)() const;
    float (engine::RecordingAudioEngine::*engineVolume)() const;
};

const Kind kKinds[] = {
    {"effects", LMSound::EFFECT, &LMSound::muteEffect, &LMSound::normalEffect, &LMSound::setEffectVolume,
     &LMSound::getEffectVolume, &engine::RecordingAudioEngine::getEffectsVolume},
    {"music", LMSound::BGM, &LMSound::muteBgm, &LMSound::normalBgm, &LMSound::setBgmVolume, &LMSound::getBgmVolume,
     &engine::RecordingAudioEngine::getBackgroundMusicVolume},
};

struct VolumeCase {
    const char* steps; // m = mute, n = normal, digit d = set volume d/10
    float engineVolume;
    float storedVolume;
    bool muted;
};

// Setting a volume while muted is ignored. In "3m7n2" the volume goes to 0.3, mute sends 0 to the
// engine, 7 is dropped, n brings back 0.3, and 2 sets 0.2. Muting twice needs a single n to undo.
// A volume of 0 is not the same as mute: "0" reports unmuted, and "0mn" comes back to 0.
TEST_F(LMSoundTest, MuteAndVolumeKeepTheStoredVolume) {
    const VolumeCase cases[] = {
        {"", 1.0f, 1.0f, false},      {"5", 0.5f, 0.5f, false},   {"m", 0.0f, 1.0f, true},
        {"m5", 0.0f, 1.0f, true},     {"m5n", 1.0f, 1.0f, false}, {"mmn", 1.0f, 1.0f, false},
        {"3mn", 0.3f, 0.3f, false},   {"n", 1.0f, 1.0f, false},   {"48", 0.8f, 0.8f, false},
        {"3m7n2", 0.2f, 0.2f, false}, {"0", 0.0f, 0.0f, false},   {"0mn", 0.0f, 0.0f, false},
    };
    for (const auto& kind : kKinds) {
        for (const auto& c : cases) {
            // SetUp runs once for the whole table, so init is what returns volume and mute to
            // their starting state for each row.
            sound()->init();
            for (const char* step = c.steps; *step; ++step) {
                // Any character other than m or n is read as a digit, so '5' gives 0.5; a row must
                // hold nothing else.
                if (*step == 'm')
                    (sound()->*kind.mute)();
                else if (*step == 'n')
                    (sound()->*kind.normal)();
                else
                    (sound()->*kind.setVolume)((*step - '0') / 10.0f);
            }
            SCOPED_TRACE(std::string(kind.name) + " \"" + c.steps + "\"");
            EXPECT_FLOAT_EQ((audio_->*kind.engineVolume)(), c.engineVolume);
            EXPECT_FLOAT_EQ((sound()->*kind.storedVolume)(), c.storedVolume);
            EXPECT_EQ(sound()->isMute(kind.type), c.muted);
        }
    }
}

// Muting music must leave effects at full volume, and the reverse flag must stay false until
// effects are muted too.
TEST_F(LMSoundTest, KindsMuteApartAndInitUnmutesBoth) {
    sound()->muteBgm();
    EXPECT_TRUE(sound()->isMute(LMSound::BGM));
    EXPECT_FALSE(sound()->isMute(LMSound::EFFECT));
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
    sound()->muteEffect();
    // Both kinds are muted here, yet values that are neither EFFECT nor BGM must answer false.
    EXPECT_FALSE(sound()->isMute(0));
    EXPECT_FALSE(sound()->isMute(3));
    sound()->setEffectVolume(0.5f);
    // One init must clear both mutes and bring both engine volumes back to 1.
    sound()->init();
    EXPECT_FALSE(sound()->isMute(LMSound::BGM));
    EXPECT_FALSE(sound()->isMute(LMSound::EFFECT));
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 1.0f);
}

// The manager compares the requested name with the current one and skips the engine when they
// match, so the count of playBackgroundMusic calls tells a restart from a repeat.
TEST_F(LMSoundTest, BackgroundMusicStartsOncePerName) {
    sound()->playBgm("box_music/raw/bgm", true);
    sound()->playBgm("box_music/raw/bgm", true);
    EXPECT_EQ(audio_->countCalls("playBackgroundMusic"), 1u);
    EXPECT_EQ(audio_->musicPath(), "box_music/raw/bgm.ogg");
    EXPECT_TRUE(audio_->isMusicLooping());
    // The current name is the one the caller passed, without the suffix, while the engine was
    // given the path ending in .ogg.
    EXPECT_EQ(sound()->getCurrentBgm(), "box_music/raw/bgm");

    // Paused: playing the same name does not resume it; resumeBgm does.
    sound()->pauseBgm();
    sound()->playBgm("box_music/raw/bgm", true);
    EXPECT_TRUE(audio_->isMusicPaused());
    sound()->resumeBgm();
    EXPECT_FALSE(audio_->isMusicPaused());
    EXPECT_EQ(audio_->countCalls("playBackgroundMusic"), 1u);

    // Stopped: the same name starts again.
    sound()->stopBgm();
    // Stopping empties the current name, and that is what lets the same track start again below.
    EXPECT_EQ(sound()->getCurrentBgm(), "");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    sound()->playBgm("box_music/raw/bgm", false);
    EXPECT_EQ(audio_->countCalls("playBackgroundMusic"), 2u);
    EXPECT_FALSE(audio_->isMusicLooping());

    // Another name replaces the track.
    sound()->playBgm("sounds/other.mp3", true);
    EXPECT_EQ(audio_->musicPath(), "sounds/other.mp3");
    EXPECT_EQ(audio_->countCalls("playBackgroundMusic"), 3u);
}

// The manager keeps its list of loaded effects under the names callers use and adds the suffix
// just for the engine. Mixing the two forms would make an unload miss its effect, so each step
// checks both sides.
TEST_F(LMSoundTest, LoadedNamesAreTheCallersNotTheLocalisedFiles) {
    // Playing an effect that is not loaded loads it first; the returned id is non-zero and
    // identifies this one playback.
    unsigned int id = sound()->playEffect("box_music/raw/box_click");
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(sound()->existEffect("box_music/raw/box_click"));
    EXPECT_FALSE(sound()->existEffect("box_music/raw/box_click.ogg"));
    EXPECT_EQ(audio_->loadedEffects().count("box_music/raw/box_click.ogg"), 1u);
    EXPECT_TRUE(audio_->isEffectPlaying(id));
    EXPECT_FALSE(audio_->playingEffects().at(id).loop);

    // A second play does not preload again.
    sound()->playEffect("box_music/raw/box_click");
    EXPECT_EQ(audio_->countCalls("preloadEffect"), 1u);

    // Unloading by the other name does nothing; by the same name it unloads, and a play loads again.
    sound()->unloadEffect("box_music/raw/box_click.ogg");
    EXPECT_EQ(audio_->countCalls("unloadEffect"), 0u);
    sound()->unloadEffect("box_music/raw/box_click");
    EXPECT_FALSE(sound()->existEffect("box_music/raw/box_click"));
    EXPECT_EQ(audio_->loadedEffects().count("box_music/raw/box_click.ogg"), 0u);
    sound()->playEffect("box_music/raw/box_click");
    EXPECT_EQ(audio_->countCalls("preloadEffect"), 2u);

    // A name with a suffix is played as it is.
    sound()->loadEffect("sounds/btn_click.mp3");
    EXPECT_EQ(audio_->loadedEffects().count("sounds/btn_click.mp3"), 1u);
    // Unloads what is left, because the manager lives on while the next test gets a new engine
    // without these files.
    sound()->unloadEffect("sounds/btn_click.mp3");
    sound()->unloadEffect("box_music/raw/box_click");
}

// Checks that calls with an id touch one playback and the "all" calls touch both.
TEST_F(LMSoundTest, EffectsByIdAndAll) {
    unsigned int a = sound()->playEffect("fx_a");
    unsigned int b = sound()->playEffect("fx_b");
    // The engine hands out unsigned ids but these methods take an int, hence the casts.
    sound()->pauseEffect(static_cast<int>(a));
    EXPECT_TRUE(audio_->isEffectPaused(a));
    EXPECT_FALSE(audio_->isEffectPaused(b));
    sound()->resumeEffect(static_cast<int>(a));
    EXPECT_FALSE(audio_->isEffectPaused(a));
    sound()->pauseAllEffects();
    EXPECT_TRUE(audio_->isEffectPaused(a) && audio_->isEffectPaused(b));
    sound()->resumeAllEffects();
    // Stopping b must leave a playing, which gives stopAllEffects something to stop.
    sound()->stopEffect(static_cast<int>(b));
    EXPECT_FALSE(audio_->isEffectPlaying(b));
    EXPECT_TRUE(audio_->isEffectPlaying(a));
    sound()->stopAllEffects();
    EXPECT_TRUE(audio_->playingEffects().empty());
    sound()->unloadEffect("fx_a");
    sound()->unloadEffect("fx_b");
}

// The smallest controller that can back a scene: its view is a bare layer on which delayed effects
// can run.
class PlainController : public lorimat::LMController {
public:
    lorimat::LMView* View() override { return lorimat::LMLayer::create(true); }
};

// Delayed effects run as actions of the current view on a headless engine at 60 frames a second.
class LMSoundDelayTest : public lmtest::FrameworkFixture {
protected:
    // The recorder is installed before the boot, so sound calls made during start-up already go to
    // it.
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        boot();
    }
    void TearDown() override { engine::AudioEngine::setInstance(nullptr); }
    static lorimat::LMScene* newScene() { return lorimat::LMScene::create(new PlainController()); }
    // Frames until the effect is played, at most limit (limit + 1 when it never plays).
    unsigned framesUntilPlayed(const std::string& file, unsigned limit) {
        // Playing is noticed by the file turning up among the loaded effects. The file must
        // therefore not be loaded beforehand, or the first frame would count as a hit.
        for (unsigned frame = 1; frame <= limit; ++frame) {
            driver->advance();
            if (audio_->loadedEffects().count(file)) return frame;
        }
        return limit + 1;
    }
    engine::RecordingAudioEngine* audio_ = nullptr;
};

// At 60 frames a second, 0.5 seconds is 30 frames and 1.5 seconds is 90; a delay of 0 still waits
// for the next frame, so it gives 1.
TEST_F(LMSoundDelayTest, FiresAfterTheDelayOnTheCurrentView) {
    lorimat::LMDirector::getInstance()->runWithScene(newScene());
    // Advances one frame so that the scene is running before an effect is attached to its view.
    driver->advance();
    struct Case {
        const char* name;
        float delay;
        unsigned frames;
    } cases[] = {{"voice_a", 0.5f, 30}, {"voice_b", 1.5f, 90}, {"voice_c", 0.0f, 1}};
    for (const auto& c : cases) {
        LMSound::getInstance()->playEffect(c.name, c.delay);
        EXPECT_EQ(framesUntilPlayed(std::string(c.name) + ".ogg", 200), c.frames) << c.name;
        EXPECT_TRUE(LMSound::getInstance()->existEffect(c.name));
        // Unloading lets the manager start the next row without this effect.
        LMSound::getInstance()->unloadEffect(c.name);
    }
}

// A delay of 0.7 seconds is 42 frames. Ten pass before the scene is replaced, so the effect would
// be due 32 frames into the 120 that follow; the answer 121 means it never came.
TEST_F(LMSoundDelayTest, NeverFiresAfterAReplace) {
    lorimat::LMDirector::getInstance()->runWithScene(newScene());
    driver->advance();
    LMSound::getInstance()->playEffect("voice_gone", 0.7f);
    driver->advance(10);
    lorimat::LMDirector::getInstance()->replaceScene(newScene());
    EXPECT_EQ(framesUntilPlayed("voice_gone.ogg", 120), 121u);
    EXPECT_EQ(audio_->countCalls("playEffect"), 0u);
}

// With no scene there is nothing to carry the delay, so the request is dropped with one log line
// and not kept for later. The 0.1 seconds would be 6 frames, well inside the 30 watched after a
// scene starts.
TEST_F(LMSoundDelayTest, WithoutAViewNothingIsPlayed) {
    engine::LogCapture log;
    LMSound::getInstance()->playEffect("voice_none", 0.1f);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.mentions("voice_none"));
    lorimat::LMDirector::getInstance()->runWithScene(newScene());
    EXPECT_EQ(framesUntilPlayed("voice_none.ogg", 30), 31u);
}

} // namespace
