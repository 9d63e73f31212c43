/*
 * Plays sound effects and one music track through function tables loaded at run time. Effects are
 * decoded once into chunks_ and played on mixer channels. playing_ ties each returned id to its
 * channel and chunk, and channelOf checks that pairing before an id is used, because channels are
 * reused. create opens the device, and the destructor frees the sounds before closing it.
 */
#include "desktop/SdlMixerAudioEngine.h"

#include "desktop/SdlMixerLibrary.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SdlLibrary.h"

#include <algorithm>

namespace desktop {
namespace {

// Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.7 gives 89.6 + 0.5, cut to 90. Input out
// of range is clamped first.
int mixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::create() {
    const engine::SdlLibrary* sdl = engine::SdlLibrary::get();
    const SdlMixerLibrary* mix = SdlMixerLibrary::get();
    if (!sdl || !mix) {
        engine::log("AUDIO: [SDL_mixer] no audio: the libraries cannot be loaded");
        return nullptr;
    }
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("AUDIO: [SDL_mixer] no audio: %s", sdl->SDL_GetError());
        return nullptr;
    }
    mix->Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (mix->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::log("AUDIO: [SDL_mixer] no sound device: %s", sdl->SDL_GetError());
        // Undoes in reverse what has been set up so far; the destructor cannot do it, since no
        // object exists yet.
        mix->Mix_Quit();
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Mix_AllocateChannels(16);
    std::unique_ptr<SdlMixerAudioEngine> audio(new SdlMixerAudioEngine(*sdl, *mix));
    audio->open_ = true;
    return audio;
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    // Chunks and music must be freed while the mixer is still open, so this comes before
    // Mix_CloseAudio.
    end();
    if (open_) {
        mix_.Mix_CloseAudio();
        mix_.Mix_Quit();
        sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The map owns the chunk, keyed by the name as passed. Failures are not stored, so a missing file
// is looked up and logged again on the next call.
Mix_Chunk* SdlMixerAudioEngine::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        engine::log("AUDIO: [%s] not found", path.c_str());
        return nullptr;
    }
    Mix_Chunk* chunk = mix_.Mix_LoadWAV(full.c_str());
    if (!chunk) {
        engine::log("AUDIO: [%s] cannot be decoded: %s", path.c_str(), sdl_.SDL_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

int SdlMixerAudioEngine::channelOf(unsigned int soundId) const {
    auto it = playing_.find(soundId);
    if (it == playing_.end()) return -1;
    int channel = it->second.channel;
    // The channel may have ended and been given to another effect since, so the chunk must match
    // too. A paused channel still counts as playing.
    return mix_.Mix_Playing(channel) && mix_.Mix_GetChunk(channel) == it->second.chunk ? channel : -1;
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
            // Halts only if the channel still plays this chunk; the entry goes either way, since
            // its chunk pointer is about to dangle.
            if (channelOf(p->first) >= 0) mix_.Mix_HaltChannel(p->second.channel);
            p = playing_.erase(p);
        } else {
            ++p;
        }
    }
    mix_.Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

unsigned int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    // Must run before the new play: a finished id whose channel is given the same chunk again
    // would otherwise look alive and control the new sound.
    forgetFinished();
    int channel = mix_.Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Every channel busy (a held pump plays a tick each frame): grow the mixer up to a limit, then drop the
    // sound with one log line until a channel frees again.
    int channels = mix_.Mix_AllocateChannels(-1);
    if (channel < 0 && channels < kMaxChannels) {
        // Doubles from 16 to 32 to 64, then tries once more; at 64 the sound is dropped.
        mix_.Mix_AllocateChannels(std::min(kMaxChannels, channels * 2));
        channel = mix_.Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        if (!channelsFull_) engine::log("AUDIO: [%s] no free channel: %s", path.c_str(), sdl_.SDL_GetError());
        channelsFull_ = true;
        return 0;
    }
    channelsFull_ = false;
    // Set on each play because channels added by growing start at full volume, not at
    // effectsVolume_.
    mix_.Mix_Volume(channel, mixVolume(effectsVolume_));
    unsigned int id = nextId_++;
    // 0 means nothing was played, so the counter skips it when it wraps.
    if (nextId_ == 0) nextId_ = 1;
    playing_[id] = {channel, chunk};
    return id;
}

void SdlMixerAudioEngine::stopEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (channel >= 0) mix_.Mix_HaltChannel(channel);
    playing_.erase(soundId);
}

void SdlMixerAudioEngine::pauseEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (channel >= 0) mix_.Mix_Pause(channel);
}

void SdlMixerAudioEngine::resumeEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (channel >= 0) mix_.Mix_Resume(channel);
}

void SdlMixerAudioEngine::stopAllEffects() {
    mix_.Mix_HaltChannel(-1);
    playing_.clear();
}

void SdlMixerAudioEngine::pauseAllEffects() {
    mix_.Mix_Pause(-1);
}
void SdlMixerAudioEngine::resumeAllEffects() {
    mix_.Mix_Resume(-1);
}

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mix_.Mix_Volume(-1, mixVolume(effectsVolume_));
}

bool SdlMixerAudioEngine::loadMusic(const std::string& path) {
    if (music_ && musicPath_ == path) return true;
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        engine::log("AUDIO: [%s] not found", path.c_str());
        return false;
    }
    Mix_Music* music = mix_.Mix_LoadMUS(full.c_str());
    if (!music) {
        engine::log("AUDIO: [%s] cannot be decoded: %s", path.c_str(), sdl_.SDL_GetError());
        return false;
    }
    // The old track is released only after the new one has loaded, so a failed load leaves it
    // playing and still named by musicPath_.
    if (music_) {
        mix_.Mix_HaltMusic();
        mix_.Mix_FreeMusic(music_);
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
    mix_.Mix_VolumeMusic(mixVolume(musicVolume_));
    if (mix_.Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        engine::log("AUDIO: [%s] cannot be played: %s", path.c_str(), sdl_.SDL_GetError());
}

void SdlMixerAudioEngine::stopBackgroundMusic(bool releaseData) {
    mix_.Mix_HaltMusic();
    // Without releaseData the track stays loaded, and playing the same path again skips the load.
    if (releaseData && music_) {
        mix_.Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

void SdlMixerAudioEngine::pauseBackgroundMusic() {
    mix_.Mix_PauseMusic();
}
void SdlMixerAudioEngine::resumeBackgroundMusic() {
    mix_.Mix_ResumeMusic();
}
bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    // A paused track still counts as playing for Mix_PlayingMusic.
    return mix_.Mix_PlayingMusic() && !mix_.Mix_PausedMusic();
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mix_.Mix_VolumeMusic(mixVolume(musicVolume_));
}

// May run again from the destructor after an explicit call: the maps and music_ are left empty,
// and the device stays open until destruction. Channels are halted before their chunks are freed.
void SdlMixerAudioEngine::end() {
    if (!open_) return;
    mix_.Mix_HaltChannel(-1);
    playing_.clear();
    stopBackgroundMusic(true);
    for (auto& [path, chunk] : chunks_)
        mix_.Mix_FreeChunk(chunk);
    chunks_.clear();
}

} // namespace desktop
