/*
 * Each override logs its entry before it calls the base class, so whatever gets logged during the
 * base call comes after it. The entry is name_ plus a fixed suffix: a node named "a" logs
 * "a.enter" and later "a.enterDone".
 */
#include "engine/support/EventLog.h"

namespace engine_test {

void RecordingNode::onEnter() {
    log_->add(name_ + ".enter");
    Node::onEnter();
}
void RecordingNode::onEnterTransitionDidFinish() {
    log_->add(name_ + ".enterDone");
    Node::onEnterTransitionDidFinish();
}
void RecordingNode::onExit() {
    log_->add(name_ + ".exit");
    Node::onExit();
}
void RecordingNode::cleanup() {
    log_->add(name_ + ".cleanup");
    Node::cleanup();
}

void RecordingScene::onEnter() {
    log_->add(name_ + ".enter");
    Scene::onEnter();
}
void RecordingScene::onEnterTransitionDidFinish() {
    log_->add(name_ + ".enterDone");
    Scene::onEnterTransitionDidFinish();
}
void RecordingScene::onExit() {
    log_->add(name_ + ".exit");
    Scene::onExit();
}
void RecordingScene::cleanup() {
    log_->add(name_ + ".cleanup");
    Scene::cleanup();
}

} // namespace engine_test
