/*
 * A sprite that keeps its image id together with the use it holds on that image's source, and
 * plays frame animations over it. setImage is where the id and the held use change together, and
 * the destructor gives the last use back. Both playAnimate forms build an action and hand it to
 * runFrames, which decides on looping and on returning to the stored image. Entering and leaving
 * the scene is passed on to the touch mixin.
 */
#include "framework/view/LMSprite.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Animation.h"
#include "engine/textures/SpriteFrame.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMTexture.h"

namespace lorimat {

LM_CLASS_DEFINE(LMSprite, LMObject)

LMSprite* LMSprite::create(const std::string& id, const engine::Point& position) {
    auto* sprite = new LMSprite(id, position);
    // A sprite without an image needs no delete here: its constructor has already autoreleased it.
    return sprite->hasImage() ? sprite : nullptr;
}

// LMTouch only stores the pointer it is given, so it can take this before the sprite is fully
// built.
LMSprite::LMSprite() : LMTouch(this) {
    engine::Sprite::init();
    autorelease();
}

LMSprite::LMSprite(const std::string& id) : LMSprite() {
    setImage(id);
}

LMSprite::LMSprite(const std::string& id, const engine::Point& position) : LMSprite(id) {
    setPosition(position);
}

LMSprite::LMSprite(const std::string& id, const engine::Point& position, int tag) : LMSprite(id, position) {
    setTag(tag);
}

LMSprite::~LMSprite() {
    if (sourceHeld_) LMTexture::releaseFrameSource(image_);
}

bool LMSprite::setImage(const std::string& id) {
    // The new source is taken before the old one goes, so a shared sheet is not unloaded in between.
    bool held = LMTexture::retainFrameSource(id);
    engine::SpriteFrame* frame = LMTexture::findFrame(id);
    if (!frame) {
        // Gives back the use just taken; image_ and sourceHeld_ still describe the picture on
        // show.
        if (held) LMTexture::releaseFrameSource(id);
        engine::log("LMSprite: [%s] no such frame or image", id.c_str());
        return false;
    }
    setDisplayFrame(frame);
    // Must come before image_ is overwritten, because the old id names the source to release.
    if (sourceHeld_) LMTexture::releaseFrameSource(image_);
    image_ = id;
    sourceHeld_ = held;
    frameShown_ = true;
    return true;
}

// Looks up image_ when the animation ends, so a setImage made while it ran decides what is shown.
// If the frame is not found, the last animation frame stays.
void LMSprite::restoreImage() {
    if (engine::SpriteFrame* frame = LMTexture::findFrame(image_)) setDisplayFrame(frame);
}

void LMSprite::removeSelf() {
    removeFromParent(true);
}

void LMSprite::runFrames(engine::ActionInterval* animate, int times, bool keepLast) {
    if (!animate) return;
    // An endless run has no last pass, so keepLast plays no part in it.
    if (times < 1) {
        runAction(engine::RepeatForever::create(animate));
        return;
    }
    engine::FiniteTimeAction* passes = engine::Repeat::create(animate, static_cast<unsigned>(times));
    if (keepLast) {
        runAction(passes);
        return;
    }
    runAction(engine::Sequence::create(passes, engine::CallFunc::create(this, &LMSprite::restoreImage)));
}

void LMSprite::playAnimate(const std::string& name, int times, bool keepLast) {
    LMAnimate* animates = LMAnimate::getInstance();
    engine::Animate* animate = animates->getAnimate(name);
    // The action holds its frames: the sheets loaded for it can go.
    animates->dynamicUnLoad(name);
    if (!animate) {
        engine::log("LMSprite: no animation named \"%s\"", name.c_str());
        return;
    }
    runFrames(animate, times, keepLast);
}

void LMSprite::playAnimate(float duration, const std::vector<std::string>& frames, int times, bool keepLast) {
    std::vector<engine::SpriteFrame*> found;
    std::vector<std::string> held;
    for (const std::string& id : frames) {
        if (LMTexture::retainFrameSource(id)) held.push_back(id);
        if (engine::SpriteFrame* frame = LMTexture::findFrame(id))
            found.push_back(frame);
        else
            engine::log("LMSprite: [%s] no such frame or image", id.c_str());
    }
    engine::Animate* animate = nullptr;
    if (!found.empty()) {
        // Missing frames are left out and the others share the whole duration: 1 second over five
        // ids, four of them found, gives 0.25 seconds per frame.
        engine::Animation* animation =
            engine::Animation::createWithSpriteFrames(found, duration / static_cast<float>(found.size()));
        animate = animation ? engine::Animate::create(animation) : nullptr;
    }
    // The uses are kept until the Animate exists, since found holds only plain pointers that do
    // not keep the frames loaded.
    for (const std::string& id : held)
        LMTexture::releaseFrameSource(id);
    runFrames(animate, times, keepLast);
}

void LMSprite::onEnter() {
    engine::Sprite::onEnter();
    touchOnEnter();
}

void LMSprite::onExit() {
    // Runs before the engine's exit, so a touch held by this sprite is cancelled while it still
    // counts as in the scene.
    touchOnExit();
    engine::Sprite::onExit();
}

} // namespace lorimat
