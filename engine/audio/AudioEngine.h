#pragma once

#include <memory>
#include <string>

namespace engine {

/// The sound player: short effects by id and one background music track. Engine thread only.
/// Paths are asset names; a backend resolves them through the file lookup.
class AudioEngine {
public:
    virtual ~AudioEngine();

    /// The installed engine; a silent recording engine until the host installs another.
    static AudioEngine* getInstance();
    /// Takes ownership; null puts a fresh silent recording engine back.
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    virtual void preloadEffect(const std::string& path) = 0;
    /// Stops the effect wherever it is playing, then drops its data.
    virtual void unloadEffect(const std::string& path) = 0;
    /// Answers the id of the new playback (never 0 for a started sound; 0 when it cannot play).
    virtual unsigned int playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(unsigned int soundId) = 0;
    virtual void pauseEffect(unsigned int soundId) = 0;
    virtual void resumeEffect(unsigned int soundId) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// 0.0 to 1.0 (clamped); applies to playing and later effects.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    /// Replaces any track that is playing.
    virtual void playBackgroundMusic(const std::string& path, bool loop = false) = 0;
    /// releaseData false keeps the track loaded for a later play.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    /// 0.0 to 1.0 (clamped).
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    /// Stops everything and releases all sound data.
    virtual void end() = 0;
};

} // namespace engine
