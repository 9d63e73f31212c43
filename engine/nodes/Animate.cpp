#include "engine/nodes/Animate.h"

#include "engine/base/Log.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("ANIMATE: no animation");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops()))) {
    assignRetained(animation_, animation);
    float units = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (const auto& frame : animation->getFrames()) {
        splitTimes_.push_back(units > 0 ? accumulated / units : 0);
        accumulated += frame.delayUnits;
    }
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

Animate* Animate::copy() const {
    return create(animation_);
}

Animate* Animate::reverse() const {
    Animation* reversed = Animation::create();
    reversed->setDelayPerUnit(animation_->getDelayPerUnit());
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        reversed->addSpriteFrame(it->spriteFrame, it->delayUnits);
    reversed->setLoops(animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    lastShown_ = -1;
    executedLoops_ = 0;
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        log("ANIMATE: the target is not a sprite");
        return;
    }
    if (animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->displayFrame();
        originalFrame_->retain();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && originalFrame_ && animation_->getRestoreOriginalFrame()) sprite->setDisplayFrame(originalFrame_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    unsigned loops = std::max(1u, animation_->getLoops());
    if (t < 1.0f) {
        t *= static_cast<float>(loops);
        auto loop = static_cast<unsigned>(t);
        if (loop > executedLoops_) {
            lastShown_ = -1;
            executedLoops_ = loop;
        }
        t = std::fmod(t, 1.0f);
    }
    int index = 0;
    if (t >= 1.0f) {
        index = static_cast<int>(frames.size()) - 1;
    } else {
        for (size_t i = 0; i < splitTimes_.size(); ++i)
            if (splitTimes_[i] <= t) index = static_cast<int>(i);
    }
    if (index != lastShown_) {
        sprite->setDisplayFrame(frames[static_cast<size_t>(index)].spriteFrame);
        lastShown_ = index;
    }
}

} // namespace engine
