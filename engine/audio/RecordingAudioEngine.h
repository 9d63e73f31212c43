#pragma once

#include "engine/audio/AudioEngine.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Silent audio engine that keeps the latest calls as lines of text ("playEffect a.ogg loop=0 id=1") and the
/// state a real player would be in. Used in tests and when no sound device exists. Memory stays bounded on long
/// runs: only the last `keptCalls` lines are kept, older ones are dropped (callCount() still counts them).
class RecordingAudioEngine : public AudioEngine {
public:
    static constexpr size_t kKeptCalls = 10000;

    explicit RecordingAudioEngine(size_t keptCalls = kKeptCalls);

    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(unsigned int soundId) override;
    void pauseEffect(unsigned int soundId) override;
    void resumeEffect(unsigned int soundId) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop = false) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    void end() override;

    /// The kept calls, oldest first (a copy).
    std::vector<std::string> calls() const { return {calls_.begin(), calls_.end()}; }
    /// Number of kept calls of the named operation.
    size_t countCalls(const std::string& operation) const;
    /// Every call since construction or the last clearCalls(), the dropped ones included.
    size_t callCount() const { return callCount_; }
    void clearCalls();

    const std::set<std::string>& loadedEffects() const { return loadedEffects_; }
    /// Effects started and not stopped (a recorded effect never ends by itself), by id.
    const std::map<unsigned int, Effect>& playingEffects() const { return playing_; }
    bool isEffectPlaying(unsigned int soundId) const;
    bool isEffectPaused(unsigned int soundId) const;
    const std::string& musicPath() const { return musicPath_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isMusicLoaded() const { return musicLoaded_; }

private:
    void record(std::string line);

    size_t keptCalls_;
    std::deque<std::string> calls_;
    size_t callCount_ = 0;
    std::set<std::string> loadedEffects_;
    std::map<unsigned int, Effect> playing_;
    unsigned int nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string musicPath_;
    bool musicLoaded_ = false, musicPlaying_ = false, musicPaused_ = false, musicLoop_ = false;
};

} // namespace engine
