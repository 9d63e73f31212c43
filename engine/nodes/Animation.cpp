#include "engine/nodes/Animation.h"

#include "engine/textures/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation;
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    Animation* animation = create();
    animation->delayPerUnit_ = delayPerUnit;
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    return animation;
}

Animation::~Animation() {
    for (auto& frame : frames_)
        frame.spriteFrame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    if (!(delayUnits > 0)) delayUnits = 1;
    frame->retain();
    frames_.push_back(Frame{frame, delayUnits});
    totalUnits_ += delayUnits;
}

} // namespace engine
