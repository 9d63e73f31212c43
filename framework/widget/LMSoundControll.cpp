/*
 * Toggles one kind of sound and swaps the button image to match. The mute state is asked from
 * LMSound each time and never cached here, so a change made elsewhere decides what the next press
 * does.
 */
#include "framework/widget/LMSoundControll.h"

namespace lorimat {

LMSoundControll::LMSoundControll(LMSound::SoundType type, const std::string& onImage, const std::string& offImage,
                                 const engine::Point& position, int extra)
    : LMButton(onImage, position, extra), type_(type), onImage_(onImage), offImage_(offImage) {
    // The base was built with the on image, so only the muted case needs a swap.
    if (LMSound::getInstance()->isMute(type_)) setImage(offImage_);
}

void LMSoundControll::handle() {
    LMSound* sound = LMSound::getInstance();
    if (!sound->isMute(type_)) {
        setImage(offImage_);
        if (type_ == LMSound::BGM)
            sound->muteBgm();
        else if (type_ == LMSound::EFFECT)
            sound->muteEffect();
    } else {
        setImage(onImage_);
        if (type_ == LMSound::BGM)
            sound->normalBgm();
        else if (type_ == LMSound::EFFECT)
            sound->normalEffect();
    }
}

std::string LMSoundControll::getImage(const std::string& image1, const std::string& image2, LMSound::SoundType type) {
    return LMSound::getInstance()->isMute(type) ? image1 : image2;
}

} // namespace lorimat
