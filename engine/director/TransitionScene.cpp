/*
 * Runs a scene switch as a scene of its own, holding the incoming and outgoing scenes and passing
 * lifecycle calls on to them. onEnter notifies both scenes and schedules tick, which gathers time
 * into the progress that the two fades turn into opacities. finish hands the incoming scene to the
 * director; onExit and cleanup then read finished_ to tell a completed transition from one
 * replaced midway.
 */
#include "engine/director/TransitionScene.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* transition = new TransitionScene;
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!Scene::init()) return false;
    Scene* running = Director::getInstance()->getRunningScene();
    if (!scene || scene == running) {
        log("TRANSITION: no incoming scene, or it is already running");
        return false;
    }
    duration_ = std::max(duration, 0.0f);
    assignRetained(in_, scene);
    assignRetained(out_, running);
    return true;
}

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // Read now because cleanup() needs it later, when the director's flag may describe another
    // switch.
    cleanupOut_ = Director::getInstance()->isSendCleanupToScene();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (out_ && out_->isRunning()) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    elapsed_ = 0;
    progress_ = 0;
    finished_ = false;
    schedule(selector(this, &TransitionScene::tick));
}

void TransitionScene::tick(float dt) {
    elapsed_ += dt;
    // A duration of 0 gives progress 1 on the first tick instead of a division by zero.
    progress_ = duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.f;
    // The slack lets summed frame times that land just short, say 0.9999995 of 1 s, finish on this
    // frame rather than one later.
    if (elapsed_ + 1e-6 >= duration_) finish();
}

void TransitionScene::finish() {
    unschedule(selector(this, &TransitionScene::tick));
    progress_ = 1;
    finished_ = true;
    Director::getInstance()->replaceScene(in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (out_ && out_->isRunning()) out_->onExit();
    // The incoming scene has been running since onEnter, so completion only sends it the final
    // notice.
    if (finished_) {
        in_->onEnterTransitionDidFinish();
    } else if (in_->isRunning()) {
        // Replaced before it finished: the incoming scene never shows.
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_ && cleanupOut_) out_->cleanup();
    // Once finished, the incoming scene lives on as the running scene and must keep its state.
    if (!finished_) in_->cleanup();
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade;
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->fadeColor_ = color;
    transition->autorelease();
    return transition;
}

uint8_t TransitionFade::getOverlayOpacity() const {
    float p = getProgress();
    // Peaks at the midpoint: p = 0.25 and p = 0.75 both give 0.5, so 127.5, rounded to 128.
    float level = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<uint8_t>(std::lround(255 * std::clamp(level, 0.0f, 1.0f)));
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    auto* transition = new TransitionCrossFade;
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

uint8_t TransitionCrossFade::getOutSceneOpacity() const {
    return static_cast<uint8_t>(std::lround(255 * (1 - getProgress())));
}

} // namespace engine
