#pragma once

#include "framework/core/LMModel.h"
#include "framework/view/LMTouchDelegate.h"

#include <string>
#include <vector>

namespace lorimat {

class LMController;
class LMNotification;

/// A model bound to a view and a controller. Its actions and timers run while it is started, that is from its
/// view's entering (or its adding to a running view) until its view exits or it is dropped. It gets the touches
/// of its view that no touch node and no touch delegate took; answering true from touchBegan claims one.
class LMMediator : public LMModel, public LMTouchDelegate {
    LM_CLASS_DECLARE(LMMediator)

public:
    LMMediator();
    /// Not retained: the view outlives its mediators.
    explicit LMMediator(LMView* view);
    ~LMMediator() override;

    /// The mediator's own set-up, called once by LMController::addMediator (lessons build their scene here).
    /// It overrides the engine node's initialiser, which nothing calls on a model: models are made with new.
    bool init() override { return true; }

    /// Also makes the controller the controller of the mediator's view. Not retained.
    void setController(LMController* controller);
    LMController* getController() const { return controller_; }
    void setView(LMView* view) { view_ = view; }
    /// Its own view, else the current view.
    LMView* getView() const override;

    /// Names of the notifications it takes; none by default.
    virtual std::vector<std::string> listNotifications() { return {}; }
    virtual void handleNotification(LMNotification* notification) {}
    void _handleNotification(LMNotification* notification);

    /// Starts and stops it: the node's onEnter and onExit, which a subclass overrides for its enter and exit.
    void _onEnter();
    void _onExit();

private:
    LMController* controller_ = nullptr;
    LMView* view_ = nullptr;
};

} // namespace lorimat
