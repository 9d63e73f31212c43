#pragma once

#include "framework/resource/LMSound.h"
#include "framework/widget/LMButton.h"

#include <string>

namespace lorimat {

/// Button that mutes and unmutes the music or the effects and shows the state: the on image while that sound is
/// heard, the off image while it is muted. The state lives in LMSound, so every toggle shows it. Autoreleased.
class LMSoundControll : public LMButton {
public:
    LMSoundControll(LMSound::SoundType type, const std::string& onImage, const std::string& offImage,
                    const engine::Point& position, int extra);

    /// Toggles the mute state and the image; never calls a selector.
    void handle() override;
    using LMSprite::getImage;
    /// image2 while the sound is heard, image1 while it is muted.
    static std::string getImage(const std::string& image1, const std::string& image2, LMSound::SoundType type);

    LMSound::SoundType getSoundType() const { return type_; }

private:
    LMSound::SoundType type_;
    std::string onImage_;
    std::string offImage_;
};

} // namespace lorimat
