/*
 * Turns audio calls into lines of text and a small model of playback, without making a sound. Each
 * playback operation passes through record(), which counts the call and keeps a bounded queue, and
 * updates the maps and flags that the query methods read. Effects are tracked by id in playing_,
 * while music is a single path with a set of flags. Nothing here takes a lock, so calls from
 * several threads need outside synchronisation.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Two fixed decimals give a volume one stable spelling in the recorded lines: 0.5 becomes "0.50".
std::string formatVolume(float volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
}
// Limits to 0..1: 1.7 gives 1 and -0.2 gives 0. NaN gives 0, since max() keeps its first argument
// when the comparison is false.
float clampVolume(float volume) {
    return std::min(1.0f, std::max(0.0f, volume));
}
} // namespace

RecordingAudioEngine::RecordingAudioEngine(size_t keptCalls) : keptCalls_(keptCalls) {}

void RecordingAudioEngine::record(std::string line) {
    ++callCount_;
    // Counting comes first, so a limit of 0 stores nothing but still counts. The return also keeps
    // pop_front() below from running on an empty queue.
    if (keptCalls_ == 0) return;
    if (calls_.size() == keptCalls_) calls_.pop_front();
    calls_.push_back(std::move(line));
}

void RecordingAudioEngine::clearCalls() {
    calls_.clear();
    callCount_ = 0;
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect " + path);
    loadedEffects_.insert(path);
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect " + path);
    // Several ids can play the same path, so the whole map is searched. erase() returns the next
    // iterator, which keeps the loop valid after a removal.
    for (auto it = playing_.begin(); it != playing_.end();)
        it = it->second.path == path ? playing_.erase(it) : std::next(it);
    loadedEffects_.erase(path);
}

unsigned int RecordingAudioEngine::playEffect(const std::string& path, bool loop) {
    unsigned int id = nextId_++;
    // After the largest id the counter wraps to 0; skipping it means 0 is never returned as an id.
    if (nextId_ == 0) nextId_ = 1;
    record("playEffect " + path + " loop=" + (loop ? "1" : "0") + " id=" + std::to_string(id));
    // Playing without an earlier preload also marks the effect as loaded.
    loadedEffects_.insert(path);
    playing_[id] = Effect{path, loop, false};
    return id;
}

void RecordingAudioEngine::stopEffect(unsigned int soundId) {
    record("stopEffect " + std::to_string(soundId));
    playing_.erase(soundId);
}

void RecordingAudioEngine::pauseEffect(unsigned int soundId) {
    record("pauseEffect " + std::to_string(soundId));
    auto it = playing_.find(soundId);
    // An unknown or stopped id is still recorded but changes no state.
    if (it != playing_.end()) it->second.paused = true;
}

void RecordingAudioEngine::resumeEffect(unsigned int soundId) {
    record("resumeEffect " + std::to_string(soundId));
    auto it = playing_.find(soundId);
    if (it != playing_.end()) it->second.paused = false;
}

void RecordingAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    playing_.clear();
}

void RecordingAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& entry : playing_)
        entry.second.paused = true;
}

void RecordingAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& entry : playing_)
        entry.second.paused = false;
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    // Clamped before recording, so the line shows the stored value: a request for 1.5 is recorded
    // as "1.00".
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume " + formatVolume(effectsVolume_));
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic " + path);
    // Preloading a different track replaces the current one and ends its playback; preloading the
    // same path leaves it playing or paused.
    if (musicPath_ != path) {
        musicPlaying_ = musicPaused_ = false;
        musicPath_ = path;
    }
    musicLoaded_ = true;
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic " + path + " loop=" + (loop ? "1" : "0"));
    musicPath_ = path;
    musicLoaded_ = musicPlaying_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData) {
    record(std::string("stopBackgroundMusic release=") + (releaseData ? "1" : "0"));
    musicPlaying_ = musicPaused_ = false;
    // Without releaseData the path and the loaded flag stay, so the track still counts as loaded.
    if (releaseData) {
        musicLoaded_ = false;
        musicPath_.clear();
    }
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Pausing needs music that is playing, so musicPaused_ is never true while musicPlaying_ is
    // false.
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    musicPaused_ = false;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    record("setBackgroundMusicVolume " + formatVolume(musicVolume_));
}

// Resets effects and music, but volumes, the loop flag, the next id and the recorded calls
// survive.
void RecordingAudioEngine::end() {
    record("end");
    playing_.clear();
    loadedEffects_.clear();
    musicPath_.clear();
    musicLoaded_ = musicPlaying_ = musicPaused_ = false;
}

size_t RecordingAudioEngine::countCalls(const std::string& operation) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& line) {
        // The name must be followed by a space or the end of the line, so "play" does not match
        // "playEffect a.ogg". The index is in range because a successful compare means the line is
        // at least as long as the name.
        return line.compare(0, operation.size(), operation) == 0 &&
               (line.size() == operation.size() || line[operation.size()] == ' ');
    }));
}

bool RecordingAudioEngine::isEffectPlaying(unsigned int soundId) const {
    auto it = playing_.find(soundId);
    return it != playing_.end() && !it->second.paused;
}

bool RecordingAudioEngine::isEffectPaused(unsigned int soundId) const {
    auto it = playing_.find(soundId);
    return it != playing_.end() && it->second.paused;
}

} // namespace engine
