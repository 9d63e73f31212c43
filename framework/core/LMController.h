#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Acceleration.h"
#include "framework/core/LMObject.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Array;
}

namespace lorimat {

class LMMediator;
class LMNotification;
class LMScene;
class LMView;

/// A screen's controller. Made with new by the code that switches to it; LMScene::create takes over that
/// reference. Engine thread only.
class LMController : public engine::Ref, public LMObject {
    LM_CLASS_DECLARE(LMController)

public:
    LMController();
    ~LMController() override;

    /// Banner on enter; on exit the banner goes and, unless on stack, the resources are unloaded.
    virtual void onEnter();
    virtual void onExit();
    virtual void onPreLoad() {}
    /// The view to show; autoreleased. A plain LMView by default.
    virtual LMView* View();
    virtual void startup() {}
    virtual void destroy(LMScene* scene) {}
    virtual void onResUnload() {}
    virtual int getAdLayout() { return 0; }
    virtual int getAdSize() { return 3; }
    virtual void didAccelerate(const engine::Acceleration& acceleration) {}
    virtual void mediatorNotify(LMNotification* notification) {}

    /// The scene adds View() as its view, then startup() runs.
    void init(LMScene* scene);
    void _onResUnload();
    void addAd(int layout, int size);
    void remvoAd();

    /// Retains the mediator; one stored earlier under the name is dropped (its actions and timers stop).
    void addMediator(const std::string& name, LMMediator* mediator);
    /// Exits and drops the mediator; nothing when absent.
    void removeMediator(const std::string& name);
    /// Borrowed; null when absent.
    LMMediator* getMediator(const std::string& name) const;
    /// Autoreleased array of the mediators whose view is the view.
    engine::Array* getMediatorByView(LMView* view) const;
    /// The same as a plain list, in name order; borrowed.
    std::vector<LMMediator*> mediatorsOfView(LMView* view) const;
    /// Exits and drops every mediator whose view is the view.
    void removeMediatorByView(LMView* view);
    /// An empty name reaches every mediator, else only the one of that name.
    void handleNotification(LMNotification* notification, const std::string& name);
    void initMediators();
    size_t getMediatorCount() const { return mediators_.size(); }

    /// Not retained: the scene owns the view.
    void setView(LMView* view);
    LMView* getView() const { return view_; }
    void setDoUnload(bool doUnload) { doUnload_ = doUnload; }
    bool isDoUnload() const { return doUnload_; }
    void setOnStack(bool onStack) { onStack_ = onStack; }
    bool isOnStack() const { return onStack_; }

private:
    static void dropMediator(LMMediator* mediator);

    bool doUnload_ = true;
    bool onStack_ = false;
    LMView* view_ = nullptr;
    std::map<std::string, LMMediator*> mediators_;
};

} // namespace lorimat
