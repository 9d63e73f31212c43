#include "engine/platform/SdlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

struct LoadedSdl {
    std::unique_ptr<SharedLibrary> library;
    SdlLibrary functions;
    bool complete = false;
};

std::unique_ptr<LoadedSdl> load() {
    auto sdl = std::make_unique<LoadedSdl>();
    sdl->library = SharedLibrary::open("libSDL2-2.0.so.0");
    if (!sdl->library) return sdl;
    sdl->complete = true;
#define LM_SDL_RESOLVE(name) sdl->complete = sdl->library->resolve(sdl->functions.name, #name) && sdl->complete;
    LM_SDL_FUNCTIONS(LM_SDL_RESOLVE)
#undef LM_SDL_RESOLVE
    return sdl;
}

} // namespace

const SdlLibrary* SdlLibrary::get() {
    // Never unloaded: SDL's threads and the libraries loaded over it (SDL2_mixer) may outlive any owner.
    static const LoadedSdl* sdl = load().release();
    return sdl->complete ? &sdl->functions : nullptr;
}

} // namespace engine
