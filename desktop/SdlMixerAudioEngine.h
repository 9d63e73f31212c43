#pragma once

#include "engine/audio/AudioEngine.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {
struct SdlLibrary;
}

namespace desktop {

struct SdlMixerLibrary;

/// Sound through SDL2_mixer: effects decoded whole into chunks on free channels, one streamed music track.
/// Names are looked up through the engine's file lookup. Engine thread only.
class SdlMixerAudioEngine : public engine::AudioEngine {
public:
    /// Null (logged) when no sound device can be opened or SDL2_mixer cannot be loaded.
    static std::unique_ptr<SdlMixerAudioEngine> create();
    ~SdlMixerAudioEngine() override;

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
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    void end() override;

private:
    SdlMixerAudioEngine(const engine::SdlLibrary& sdl, const SdlMixerLibrary& mix) : sdl_(sdl), mix_(mix) {}
    Mix_Chunk* chunkFor(const std::string& path);
    /// The channel still playing the id's chunk, or -1.
    int channelOf(unsigned int soundId) const;
    void forgetFinished();
    bool loadMusic(const std::string& path);

    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    const engine::SdlLibrary& sdl_;
    const SdlMixerLibrary& mix_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned int, Playing> playing_;
    unsigned int nextId_ = 1;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float effectsVolume_ = 1, musicVolume_ = 1;
    bool open_ = false;
    /// Set when an effect was dropped for want of a channel; cleared by the next effect that plays.
    bool channelsFull_ = false;
    static constexpr int kMaxChannels = 64;
};

} // namespace desktop
