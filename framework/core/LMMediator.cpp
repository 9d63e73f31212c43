/*
 * Ties a mediator to its controller and view, passes on only the notifications it lists, and
 * guards its start and stop against repeats.
 */
#include "framework/core/LMMediator.h"

#include "framework/core/LMController.h"
#include "framework/core/LMNotification.h"
#include "framework/view/LMView.h"

#include <algorithm>

namespace lorimat {

LM_CLASS_DEFINE(LMMediator, LMModel)

LMMediator::LMMediator() = default;

LMMediator::LMMediator(LMView* view) : view_(view) {}

LMMediator::~LMMediator() = default;

// Null clears just the controller: view_ stays, so a dropped mediator still answers its old view.
void LMMediator::setController(LMController* controller) {
    controller_ = controller;
    // Bound to the view it is added on, so that view's exit finds it.
    if (controller && !view_) view_ = controller->getView();
    if (controller && view_ && view_->getController() != controller) view_->setController(controller);
}

LMView* LMMediator::getView() const {
    return view_ ? view_ : LMModel::getView();
}

void LMMediator::_handleNotification(LMNotification* notification) {
    if (!notification) return;
    std::vector<std::string> names = listNotifications();
    // The names are asked for on each notification, so a subclass may change its list while it
    // runs.
    if (std::find(names.begin(), names.end(), notification->getName()) != names.end()) handleNotification(notification);
}

void LMMediator::_onEnter() {
    // The running check matters because both addMediator and the view's enter can start a
    // mediator.
    if (!isRunning()) onEnter();
}

void LMMediator::_onExit() {
    if (isRunning()) onExit();
}

} // namespace lorimat
