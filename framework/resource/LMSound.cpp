#include "framework/resource/LMSound.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMLocalize.h"
#include "framework/view/LMView.h"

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
    LMView* view = LMDirector::getInstance()->getView();
    if (!view) {
        engine::log("SOUND: no current view, delayed effect \"%s\" not played", name.c_str());
        return;
    }
    // An action of the view: a scene switch stops it with the view, so the effect never plays on the next screen.
    view->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::CallFuncO::create(this, &LMSound::_playEffect, engine::String::create(name))));
}

void LMSound::_playEffect(engine::Ref* name) {
    if (auto* text = dynamic_cast<engine::String*>(name)) playEffect(text->getString());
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
