/*
 * Runs a screen's life and keeps its mediators in a name-keyed map with one reference per entry.
 * addMediator binds, initialises and, on a running view, starts a mediator; each removal ends in
 * dropMediator, which stops and releases it. Mediator code may call back into the controller, so
 * removals and broadcasts guard the map and the pointers they hold.
 */
#include "framework/core/LMController.h"

#include "engine/base/Array.h"
#include "framework/core/LMMediator.h"
#include "framework/core/LMScene.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/view/LMView.h"

#include <algorithm>

namespace lorimat {

LM_CLASS_DEFINE(LMController, LMObject)

LMController::LMController() = default;

LMController::~LMController() {
    std::map<std::string, LMMediator*> mediators;
    // Emptied before the drops, so code that runs during one and asks this controller for a
    // mediator finds none.
    mediators.swap(mediators_);
    for (auto& entry : mediators)
        dropMediator(entry.second);
    // The view may have been given another controller since, so its back pointer is cleared only
    // while it still names this one.
    if (view_ && view_->getController() == this) view_->setController(nullptr);
}

void LMController::onEnter() {
    LMSystemUtil::addAd(getAdLayout(), getAdSize());
}

void LMController::onExit() {
    LMSystemUtil::removeAd();
    // LMDirector::pushScene sets onStack_ before the switch, so a covered controller keeps its
    // resources for the return.
    if (!onStack_) _onResUnload();
}

LMView* LMController::View() {
    return LMView::create();
}

void LMController::init(LMScene* scene) {
    if (!scene) return;
    scene->setView(View());
    startup();
}

void LMController::_onResUnload() {
    if (doUnload_) onResUnload();
}

void LMController::addAd(int layout, int size) {
    LMSystemUtil::addAd(layout, size);
}

void LMController::remvoAd() {
    LMSystemUtil::removeAd();
}

void LMController::dropMediator(LMMediator* mediator) {
    // A dropped mediator's actions and timers stop with it. The node's own exit (not the mediator's exit
    // handling) marks it stopped, so it is not destroyed while running.
    if (mediator->isRunning()) mediator->engine::Node::onExit();
    mediator->cleanup();
    if (mediator->getController()) mediator->setController(nullptr);
    mediator->release();
}

void LMController::addMediator(const std::string& name, LMMediator* mediator) {
    if (!mediator) return;
    // Retained before the old entry goes: storing the same mediator again under its name takes the
    // count from 1 to 2 and back to 1, without a drop.
    mediator->retain();
    auto it = mediators_.find(name);
    if (it != mediators_.end()) {
        LMMediator* old = it->second;
        it->second = mediator;
        if (old != mediator)
            dropMediator(old);
        else
            old->release();
    } else {
        mediators_.emplace(name, mediator);
    }
    mediator->setController(this);
    mediator->init();
    LMView* view = mediator->getView();
    // A running view has already had its enter, so a late mediator must be started here.
    if (view && view->isRunning()) mediator->_onEnter();
}

void LMController::removeMediator(const std::string& name) {
    auto it = mediators_.find(name);
    if (it == mediators_.end()) return;
    LMMediator* mediator = it->second;
    // Erased before the exit handling, so a nested removal of the same name returns early instead
    // of releasing twice.
    mediators_.erase(it);
    mediator->_onExit();
    dropMediator(mediator);
}

LMMediator* LMController::getMediator(const std::string& name) const {
    auto it = mediators_.find(name);
    return it == mediators_.end() ? nullptr : it->second;
}

std::vector<LMMediator*> LMController::mediatorsOfView(LMView* view) const {
    std::vector<LMMediator*> found;
    for (const auto& entry : mediators_)
        if (entry.second->getView() == view) found.push_back(entry.second);
    return found;
}

engine::Array* LMController::getMediatorByView(LMView* view) const {
    engine::Array* array = engine::Array::create();
    for (LMMediator* mediator : mediatorsOfView(view))
        array->addObject(mediator);
    return array;
}

void LMController::removeMediatorByView(LMView* view) {
    // Exit handling may itself remove mediators, so the list holds its own references while it
    // runs. The map is then searched afresh, and just the entries still in it are dropped.
    std::vector<LMMediator*> leaving = mediatorsOfView(view);
    for (LMMediator* mediator : leaving)
        mediator->retain();
    for (LMMediator* mediator : leaving)
        mediator->_onExit();
    for (auto it = mediators_.begin(); it != mediators_.end();) {
        if (std::find(leaving.begin(), leaving.end(), it->second) != leaving.end()) {
            LMMediator* mediator = it->second;
            it = mediators_.erase(it);
            dropMediator(mediator);
        } else {
            ++it;
        }
    }
    for (LMMediator* mediator : leaving)
        mediator->release();
}

void LMController::handleNotification(LMNotification* notification, const std::string& name) {
    if (!name.empty()) {
        if (LMMediator* mediator = getMediator(name)) mediator->_handleNotification(notification);
        return;
    }
    // Handlers may add or remove mediators, so the broadcast goes over a retained snapshot: one
    // removed midway still gets the notification, one added midway does not.
    std::vector<LMMediator*> all;
    for (const auto& entry : mediators_)
        all.push_back(entry.second);
    for (LMMediator* mediator : all)
        mediator->retain();
    for (LMMediator* mediator : all)
        mediator->_handleNotification(notification);
    for (LMMediator* mediator : all)
        mediator->release();
}

void LMController::initMediators() {
    for (const auto& entry : mediators_)
        entry.second->init();
}

void LMController::setView(LMView* view) {
    view_ = view;
    if (view && view->getController() != this) view->setController(this);
}

} // namespace lorimat
