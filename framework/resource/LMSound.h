#pragma once

#include "engine/base/Ref.h"
#include "framework/core/LMObject.h"

#include <set>
#include <string>

namespace lorimat {

/// Effects and background music with localised names, volumes and mute flags. Engine thread only.
/// Names are as the caller gives them; the file played is LMLocalize::getLocalSound(name).
class LMSound : public engine::Ref, public LMObject {
public:
    enum SoundType { BGM = 1, EFFECT = 2 };

    /// The singleton; lives for the process.
    static LMSound* getInstance();

    /// Both kinds unmuted at volume 1.0, in here and in the engine.
    void init();
    /// Releases nothing.
    void destroy();

    bool existEffect(const std::string& name) const;
    void loadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    /// Loads the effect when needed, plays it once and answers the engine's sound id.
    unsigned int playEffect(const std::string& name);
    /// Plays the effect delay seconds later through an action on the current view, so a scene switch cancels
    /// it; nothing when there is no current view.
    void playEffect(const std::string& name, float delay);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void stopEffect(int soundId);
    void pauseEffect(int soundId);
    void resumeEffect(int soundId);
    /// Ignored while effects are muted.
    void setEffectVolume(float volume);
    float getEffectVolume() const { return effectVolume_; }
    void muteEffect();
    void normalEffect();

    /// Nothing when name is the current music (playing, paused or stopped).
    void playBgm(const std::string& name, bool loop);
    void stopBgm();
    void pauseBgm();
    void resumeBgm();
    /// Ignored while music is muted.
    void setBgmVolume(float volume);
    float getBgmVolume() const { return bgmVolume_; }
    void muteBgm();
    void normalBgm();
    const std::string& getCurrentBgm() const { return currentBgm_; }

    /// BGM: the music mute flag; EFFECT: the effect mute flag; any other type: false.
    bool isMute(int type) const;

private:
    LMSound() = default;
    void _playEffect(engine::Ref* name);

    bool effectMuted_ = false;
    float effectVolume_ = 1.0f;
    std::set<std::string> loadedEffects_;
    bool bgmMuted_ = false;
    float bgmVolume_ = 1.0f;
    std::string currentBgm_;
};

} // namespace lorimat
