#include "desktop/SdlMixerLibrary.h"

#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SharedLibrary.h"

#include <memory>

namespace desktop {
namespace {

struct LoadedMixer {
    std::unique_ptr<engine::SharedLibrary> library;
    SdlMixerLibrary functions;
    bool complete = false;
};

std::unique_ptr<LoadedMixer> load() {
    auto mixer = std::make_unique<LoadedMixer>();
    // SDL2 first: the mixer's own dependency on it is then the same, already loaded copy.
    if (!engine::SdlLibrary::get()) return mixer;
    mixer->library = engine::SharedLibrary::open("libSDL2_mixer-2.0.so.0");
    if (!mixer->library) return mixer;
    mixer->complete = true;
#define LM_MIX_RESOLVE(name) mixer->complete = mixer->library->resolve(mixer->functions.name, #name) && mixer->complete;
    LM_MIX_FUNCTIONS(LM_MIX_RESOLVE)
#undef LM_MIX_RESOLVE
    return mixer;
}

} // namespace

const SdlMixerLibrary* SdlMixerLibrary::get() {
    // Never unloaded: its audio callbacks run on SDL's threads.
    static const LoadedMixer* mixer = load().release();
    return mixer->complete ? &mixer->functions : nullptr;
}

} // namespace desktop
