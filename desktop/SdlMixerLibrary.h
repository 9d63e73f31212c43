#pragma once

#include <SDL2/SDL_mixer.h>

// The SDL2_mixer functions the sound calls.
#define LM_MIX_FUNCTIONS(F)                                                                                            \
    F(Mix_Init)                                                                                                        \
    F(Mix_Quit)                                                                                                        \
    F(Mix_OpenAudio)                                                                                                   \
    F(Mix_CloseAudio)                                                                                                  \
    F(Mix_AllocateChannels)                                                                                            \
    F(Mix_LoadWAV)                                                                                                     \
    F(Mix_FreeChunk)                                                                                                   \
    F(Mix_PlayChannel)                                                                                                 \
    F(Mix_HaltChannel)                                                                                                 \
    F(Mix_Pause)                                                                                                       \
    F(Mix_Resume)                                                                                                      \
    F(Mix_Playing)                                                                                                     \
    F(Mix_GetChunk)                                                                                                    \
    F(Mix_Volume)                                                                                                      \
    F(Mix_LoadMUS)                                                                                                     \
    F(Mix_FreeMusic)                                                                                                   \
    F(Mix_PlayMusic)                                                                                                   \
    F(Mix_HaltMusic)                                                                                                   \
    F(Mix_PauseMusic)                                                                                                  \
    F(Mix_ResumeMusic)                                                                                                 \
    F(Mix_PlayingMusic)                                                                                                \
    F(Mix_PausedMusic)                                                                                                 \
    F(Mix_VolumeMusic)

namespace desktop {

/// SDL2_mixer, loaded when a sound device is opened instead of linked: it brings seventy libraries, which a run
/// without sound need not load. Called as `SdlMixerLibrary::get()->Mix_PlayMusic(music, 1)`; its errors are SDL's
/// (`engine::SdlLibrary`'s SDL_GetError).
struct SdlMixerLibrary {
    /// Null (logged once) when SDL2 or SDL2_mixer cannot be loaded or lacks a function; loaded for the rest of the
    /// process otherwise. Safe from any thread.
    static const SdlMixerLibrary* get();

#define LM_MIX_POINTER(name) decltype(&::name) name = nullptr;
    LM_MIX_FUNCTIONS(LM_MIX_POINTER)
#undef LM_MIX_POINTER
};

} // namespace desktop
