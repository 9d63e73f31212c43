#pragma once

#include "engine/audio/AudioEngine.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Silent audio engine that keeps every call as a line of text ("playEffect a.ogg loop=0 id=1") and the state
/// a real player would be in. Used in tests and when no sound device exists.
class RecordingAudioEngine : public AudioEngine {
public:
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

    const std::vector<std::string>& calls() const { return calls_; }
    /// Number of recorded calls of the named operation.
    size_t countCalls(const std::string& operation) const;
    void clearCalls() { calls_.clear(); }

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
    void record(std::string line) { calls_.push_back(std::move(line)); }

    std::vector<std::string> calls_;
    std::set<std::string> loadedEffects_;
    std::map<unsigned int, Effect> playing_;
    unsigned int nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string musicPath_;
    bool musicLoaded_ = false, musicPlaying_ = false, musicPaused_ = false, musicLoop_ = false;
};

} // namespace engine
