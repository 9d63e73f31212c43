#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace engine {
class TransitionScene;
}

namespace lorimat {

class LMController;
class LMScene;
class LMView;

/// Framework start-up and every screen switch. Engine thread only (pause, resume and destroy come from the
/// Java side's entry points on that thread).
class LMDirector {
public:
    static LMDirector* getInstance();
    virtual ~LMDirector();

    void init();
    /// Releases the values, textures, sounds and the data center.
    void destroy();
    void pause();
    void resume();

    /// Borrowed: the controller of the scene handed to the engine last, else that of the running scene.
    LMController* getCurrentController() const;
    /// Borrowed: the current controller's view.
    LMView* getView() const;
    LMController* getPreControllerOnStack() const { return preControllerOnStack_; }

    void runWithScene(LMScene* scene);
    void replaceScene(LMScene* scene);
    /// The transition shows the scene (and retains it).
    void replaceSceneWithTransition(engine::TransitionScene* transition, LMScene* scene);
    void pushScene(LMScene* scene);
    /// Back to the controller under the pushed scene; nothing (and a log line) when nothing is pushed.
    void popScene();
    /// A loading scene that calls the selector, then cross-fades to next. Retains next until then.
    void replaceSceneWithLoading(LMScene* next, const engine::ObjectSelector& selector);

    /// A new controller of the registered class (one reference, for LMScene::create); null for an unknown
    /// name or a class that is no controller, with nothing allocated.
    LMController* getController(const std::string& name);
    /// By-name switches; an unknown name logs and does nothing.
    void replaceScene(const std::string& name);
    void runWithScene(const std::string& name);
    void pushScene(const std::string& name);

    /// Whether the frame is large enough for HD content: EnableHD and frame area above HDWidth x HDHeight.
    static bool useHD(float frameWidth, float frameHeight);

private:
    LMDirector() = default;
    bool prepare(LMScene* scene);
    LMScene* sceneNamed(const std::string& name);

    LMController* currentController_ = nullptr;
    LMController* preControllerOnStack_ = nullptr;
};

} // namespace lorimat
