#include "desktop/SdlMixerAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

namespace desktop {
namespace {

int mixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("AUDIO: [SDL_mixer] no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::log("AUDIO: [SDL_mixer] no sound device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    std::unique_ptr<SdlMixerAudioEngine> audio(new SdlMixerAudioEngine());
    audio->open_ = true;
    return audio;
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    end();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mix_Chunk* SdlMixerAudioEngine::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        engine::log("AUDIO: [%s] not found", path.c_str());
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        engine::log("AUDIO: [%s] cannot be decoded: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

int SdlMixerAudioEngine::channelOf(unsigned int soundId) const {
    auto it = playing_.find(soundId);
    if (it == playing_.end()) return -1;
    int channel = it->second.channel;
    return Mix_Playing(channel) && Mix_GetChunk(channel) == it->second.chunk ? channel : -1;
}

void SdlMixerAudioEngine::forgetFinished() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (channelOf(it->first) < 0)
            it = playing_.erase(it);
        else
            ++it;
    }
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) {
    chunkFor(path);
}

void SdlMixerAudioEngine::unloadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    for (auto p = playing_.begin(); p != playing_.end();) {
        if (p->second.chunk == it->second) {
            if (channelOf(p->first) >= 0) Mix_HaltChannel(p->second.channel);
            p = playing_.erase(p);
        } else {
            ++p;
        }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

unsigned int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    forgetFinished();
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Every channel busy (a held pump plays a tick each frame): grow the mixer up to a limit, then drop the
    // sound with one log line until a channel frees again.
    int channels = Mix_AllocateChannels(-1);
    if (channel < 0 && channels < kMaxChannels) {
        Mix_AllocateChannels(std::min(kMaxChannels, channels * 2));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        if (!channelsFull_) engine::log("AUDIO: [%s] no free channel: %s", path.c_str(), Mix_GetError());
        channelsFull_ = true;
        return 0;
    }
    channelsFull_ = false;
    Mix_Volume(channel, mixVolume(effectsVolume_));
    unsigned int id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    playing_[id] = {channel, chunk};
    return id;
}

void SdlMixerAudioEngine::stopEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (channel >= 0) Mix_HaltChannel(channel);
    playing_.erase(soundId);
}

void SdlMixerAudioEngine::pauseEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioEngine::resumeEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    playing_.clear();
}

void SdlMixerAudioEngine::pauseAllEffects() {
    Mix_Pause(-1);
}
void SdlMixerAudioEngine::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(-1, mixVolume(effectsVolume_));
}

bool SdlMixerAudioEngine::loadMusic(const std::string& path) {
    if (music_ && musicPath_ == path) return true;
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        engine::log("AUDIO: [%s] not found", path.c_str());
        return false;
    }
    Mix_Music* music = Mix_LoadMUS(full.c_str());
    if (!music) {
        engine::log("AUDIO: [%s] cannot be decoded: %s", path.c_str(), Mix_GetError());
        return false;
    }
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = music;
    musicPath_ = path;
    return true;
}

void SdlMixerAudioEngine::preloadBackgroundMusic(const std::string& path) {
    loadMusic(path);
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!loadMusic(path)) return;
    Mix_VolumeMusic(mixVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        engine::log("AUDIO: [%s] cannot be played: %s", path.c_str(), Mix_GetError());
}

void SdlMixerAudioEngine::stopBackgroundMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

void SdlMixerAudioEngine::pauseBackgroundMusic() {
    Mix_PauseMusic();
}
void SdlMixerAudioEngine::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}
bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixVolume(musicVolume_));
}

void SdlMixerAudioEngine::end() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    playing_.clear();
    stopBackgroundMusic(true);
    for (auto& [path, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
}

} // namespace desktop
