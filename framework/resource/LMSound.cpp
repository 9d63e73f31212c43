#include "framework/resource/LMSound.h"

#include "engine/audio/AudioEngine.h"
#include "framework/resource/LMLocalize.h"

namespace lorimat {

namespace {
engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}
} // namespace

LMSound* LMSound::getInstance() {
    static LMSound* instance = new LMSound();
    return instance;
}

void LMSound::init() {
    effectMuted_ = false;
    effectVolume_ = 1.0f;
    bgmMuted_ = false;
    bgmVolume_ = 1.0f;
    currentBgm_.clear();
    audio()->setEffectsVolume(1.0f);
    audio()->setBackgroundMusicVolume(1.0f);
}

void LMSound::destroy() {}

bool LMSound::existEffect(const std::string& name) const {
    return loadedEffects_.count(name) != 0;
}

void LMSound::loadEffect(const std::string& name) {
    if (existEffect(name)) return;
    // Remembered whatever the preload achieves, so a missing file is not retried on every play.
    audio()->preloadEffect(LMLocalize::getLocalSound(name));
    loadedEffects_.insert(name);
}

void LMSound::unloadEffect(const std::string& name) {
    if (!existEffect(name)) return;
    audio()->unloadEffect(LMLocalize::getLocalSound(name));
    loadedEffects_.erase(name);
}

unsigned int LMSound::playEffect(const std::string& name) {
    loadEffect(name);
    return audio()->playEffect(LMLocalize::getLocalSound(name), false);
}

void LMSound::playEffect(const std::string& name, float delay) {
    // Needs the director's current view and the engine's actions.
    (void)name;
    (void)delay;
}

void LMSound::_playEffect(engine::Ref* name) {
    (void)name;
}

void LMSound::stopAllEffects() {
    audio()->stopAllEffects();
}

void LMSound::pauseAllEffects() {
    audio()->pauseAllEffects();
}

void LMSound::resumeAllEffects() {
    audio()->resumeAllEffects();
}

void LMSound::stopEffect(int soundId) {
    audio()->stopEffect(static_cast<unsigned int>(soundId));
}

void LMSound::pauseEffect(int soundId) {
    audio()->pauseEffect(static_cast<unsigned int>(soundId));
}

void LMSound::resumeEffect(int soundId) {
    audio()->resumeEffect(static_cast<unsigned int>(soundId));
}

void LMSound::setEffectVolume(float volume) {
    if (effectMuted_) return;
    audio()->setEffectsVolume(volume);
    effectVolume_ = volume;
}

void LMSound::muteEffect() {
    if (effectMuted_) return;
    audio()->setEffectsVolume(0.0f);
    effectMuted_ = true;
}

void LMSound::normalEffect() {
    if (!effectMuted_) return;
    audio()->setEffectsVolume(effectVolume_);
    effectMuted_ = false;
}

void LMSound::playBgm(const std::string& name, bool loop) {
    if (name == currentBgm_) return;
    audio()->playBackgroundMusic(LMLocalize::getLocalSound(name), loop);
    currentBgm_ = name;
}

void LMSound::stopBgm() {
    audio()->stopBackgroundMusic(false);
    currentBgm_.clear();
}

void LMSound::pauseBgm() {
    audio()->pauseBackgroundMusic();
}

void LMSound::resumeBgm() {
    audio()->resumeBackgroundMusic();
}

void LMSound::setBgmVolume(float volume) {
    if (bgmMuted_) return;
    audio()->setBackgroundMusicVolume(volume);
    bgmVolume_ = volume;
}

void LMSound::muteBgm() {
    if (bgmMuted_) return;
    audio()->setBackgroundMusicVolume(0.0f);
    bgmMuted_ = true;
}

void LMSound::normalBgm() {
    if (!bgmMuted_) return;
    audio()->setBackgroundMusicVolume(bgmVolume_);
    bgmMuted_ = false;
}

bool LMSound::isMute(int type) const {
    if (type == BGM) return bgmMuted_;
    if (type == EFFECT) return effectMuted_;
    return false;
}

} // namespace lorimat
