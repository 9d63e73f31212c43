/*
 * Holds the one installed sound engine and creates a recording one on demand when the slot is
 * empty.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioEngine.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
} // namespace

AudioEngine::~AudioEngine() = default;

AudioEngine* AudioEngine::getInstance() {
    auto& engine = installed();
    if (!engine) engine.reset(new RecordingAudioEngine);
    return engine.get();
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // Ended before the assignment below destroys it; null leaves the slot empty for getInstance to
    // refill.
    if (installed()) installed()->end();
    installed() = std::move(engine);
}

} // namespace engine
