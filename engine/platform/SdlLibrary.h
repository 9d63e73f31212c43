#pragma once

#include <SDL2/SDL.h>

// The SDL2 functions the window, its input and the sound call.
#define LM_SDL_FUNCTIONS(F)                                                                                            \
    F(SDL_SetHint)                                                                                                     \
    F(SDL_InitSubSystem)                                                                                               \
    F(SDL_QuitSubSystem)                                                                                               \
    F(SDL_Quit)                                                                                                        \
    F(SDL_GetError)                                                                                                    \
    F(SDL_Delay)                                                                                                       \
    F(SDL_CreateWindow)                                                                                                \
    F(SDL_DestroyWindow)                                                                                               \
    F(SDL_GetWindowSize)                                                                                               \
    F(SDL_GL_SetAttribute)                                                                                             \
    F(SDL_GL_CreateContext)                                                                                            \
    F(SDL_GL_DeleteContext)                                                                                            \
    F(SDL_GL_MakeCurrent)                                                                                              \
    F(SDL_GL_SetSwapInterval)                                                                                          \
    F(SDL_GL_SwapWindow)                                                                                               \
    F(SDL_GL_GetDrawableSize)                                                                                          \
    F(SDL_PollEvent)                                                                                                   \
    F(SDL_GetModState)

namespace engine {

/// SDL2, loaded on first use instead of linked: a run without a window or a sound device does not load it and the
/// fifty libraries it brings. Called as `SdlLibrary::get()->SDL_PollEvent(&event)`.
struct SdlLibrary {
    /// Null (logged once) when libSDL2 cannot be loaded or lacks a function; loaded for the rest of the process
    /// otherwise. Safe from any thread.
    static const SdlLibrary* get();

#define LM_SDL_POINTER(name) decltype(&::name) name = nullptr;
    LM_SDL_FUNCTIONS(LM_SDL_POINTER)
#undef LM_SDL_POINTER
};

} // namespace engine
