#pragma once

#include "engine/nodes/Sprite.h"
#include "framework/core/LMObject.h"
#include "framework/view/LMTouch.h"

#include <string>
#include <vector>

namespace engine {
class ActionInterval;
}

namespace lorimat {

/// Framework sprite of a frame id ("<sheet>@<frame>") or an image path. It takes a use of the sheet or image it
/// shows (loading it on demand) and gives it up when it shows another or is destroyed. Touch through LMTouch
/// while it is in the scene. Autoreleases itself in its constructor: whoever keeps it retains it (addChild).
class LMSprite : public engine::Sprite, public LMObject, public LMTouch {
    LM_CLASS_DECLARE(LMSprite)

public:
    /// Autoreleased; null when the image cannot be loaded.
    static LMSprite* create(const std::string& id, const engine::Point& position = engine::Point());
    LMSprite();
    explicit LMSprite(const std::string& id);
    LMSprite(const std::string& id, const engine::Point& position);
    LMSprite(const std::string& id, const engine::Point& position, int tag);
    ~LMSprite() override;

    /// Shows another frame or image; false (logged) when it cannot be found, and the sprite stays as it was.
    bool setImage(const std::string& id);
    const std::string& getImage() const { return image_; }
    /// Whether the sprite shows an image (its id could be loaded).
    bool hasImage() const { return sourceHeld_ || frameShown_; }
    void removeSelf();

    /// The named animation: forever when times is below 1, else times passes and then, unless keepLast, the
    /// frame it had before. The animation's on-demand sheets are released once the action is built.
    void playAnimate(const std::string& name, int times, bool keepLast);
    /// The frames spread evenly over duration seconds per pass.
    void playAnimate(float duration, const std::vector<std::string>& frames, int times, bool keepLast);

    void onEnter() override;
    void onExit() override;

private:
    void runFrames(engine::ActionInterval* animate, int times, bool keepLast);
    void restoreImage();

    std::string image_;
    bool sourceHeld_ = false;
    bool frameShown_ = false;
};

} // namespace lorimat
