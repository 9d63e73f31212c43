/*
 * Starts the framework's services and carries out the screen switches. A switch by name looks up
 * the controller class, wraps a new controller in a scene and joins the switch by scene. That path
 * makes the controller current and sets up its view in prepare, and only then hands the scene to
 * the engine. currentController_ and preControllerOnStack_ are plain pointers without a reference,
 * so they must follow the scenes that own the controllers.
 */
#include "framework/core/LMDirector.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "framework/core/LMClass.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDataCenter.h"
#include "framework/core/LMKeypadDelegate.h"
#include "framework/core/LMLoadingController.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"

#include <cstdlib>
#include <ctime>

namespace lorimat {

LMDirector* LMDirector::getInstance() {
    static LMDirector* instance = new LMDirector;
    return instance;
}

LMDirector::~LMDirector() = default;

void LMDirector::init() {
    srand48(static_cast<long>(std::time(nullptr)));
    currentController_ = nullptr;
    preControllerOnStack_ = nullptr;
    engine::FileUtils::getInstance()->setSearchPaths({"config-android/"});
    // Values come first: the design size, the HD check and the scale factor below are all read
    // from them.
    LMValue::init();
    LMValue::getInstance()->loadConfig();
    LMLocalize::initNation();

    engine::Director* director = engine::Director::getInstance();
    // An existing GL view is kept; the default instance is used only when the director has none
    // yet.
    engine::GLView* view = director->getOpenGLView() ? director->getOpenGLView() : engine::GLView::getInstance();
    view->setDesignResolutionSize(static_cast<float>(LMValue::getInt("BaseWidth")),
                                  static_cast<float>(LMValue::getInt("BaseHeight")),
                                  engine::ResolutionPolicy::ExactFit);
    engine::Size frame = view->getFrameSize();
    // Without HD the director's content scale factor is left as it was, not set back to 1.
    if (useHD(frame.width, frame.height)) director->setContentScaleFactor(LMValue::getFloat("ContentScaleFactor"));

    LMLocalize::init();
    LMTexture::getInstance()->init();
    LMSound::getInstance()->init();
    LMDataCenter::getInstance()->init();

    // Lives for the process; registered again after an engine reset.
    static LMKeypadDelegate* keypad = new LMKeypadDelegate;
    if (!director->getKeypadDispatcher()->isRegistered(keypad)) director->getKeypadDispatcher()->addDelegate(keypad);
}

bool LMDirector::useHD(float frameWidth, float frameHeight) {
    if (!LMValue::getBool("EnableHD")) return false;
    // The comparison is of areas and strict: with HDWidth 1024 and HDHeight 768 the limit is
    // 786432, so a 1280 x 720 frame (921600) qualifies and a 1024 x 768 frame does not.
    return frameWidth * frameHeight >
           static_cast<float>(LMValue::getInt("HDWidth")) * static_cast<float>(LMValue::getInt("HDHeight"));
}

void LMDirector::destroy() {
    LMValue::getInstance()->destroy();
    LMTexture::getInstance()->destroy();
    LMSound::getInstance()->destroy();
    LMDataCenter::getInstance()->destroy();
}

void LMDirector::pause() {
    engine::Director::getInstance()->pause();
    LMSound::getInstance()->pauseBgm();
}

void LMDirector::resume() {
    engine::Director::getInstance()->resume();
    LMSound::getInstance()->resumeBgm();
}

LMController* LMDirector::getCurrentController() const {
    // Set by prepare before the engine switches, so during a transition this already answers the
    // incoming controller, not the one still on screen.
    if (currentController_) return currentController_;
    auto* running = dynamic_cast<LMScene*>(engine::Director::getInstance()->getRunningScene());
    return running ? running->getController() : nullptr;
}

LMView* LMDirector::getView() const {
    LMController* controller = getCurrentController();
    return controller ? controller->getView() : nullptr;
}

// The scene must not be null; callers check that. A false result leaves the current controller
// unchanged.
bool LMDirector::prepare(LMScene* scene) {
    LMController* controller = scene->getController();
    if (!controller) {
        engine::log("LMDirector: scene without a controller");
        return false;
    }
    // Made current before its hooks run, so code in onPreLoad or startup that asks the director
    // for the current controller gets this one.
    currentController_ = controller;
    controller->onPreLoad();
    controller->init(scene);
    return true;
}

void LMDirector::runWithScene(LMScene* scene) {
    engine::Director* director = engine::Director::getInstance();
    // The engine refuses a second first scene; its controller must not become current.
    if (director->getRunningScene() || director->getSceneCount() > 0) {
        engine::log("LMDirector: runWithScene refused: a scene is already running");
        return;
    }
    if (!scene || !prepare(scene)) return;
    director->runWithScene(scene);
}

void LMDirector::replaceScene(LMScene* scene) {
    if (!scene || !scene->getController()) {
        engine::log("LMDirector: replaceScene without a controller");
        return;
    }
    // Called before prepare, so it comes ahead of anything the new controller loads in onPreLoad
    // or startup.
    LMTexture::releaseAtSceneExit();
    prepare(scene);
    engine::Director::getInstance()->replaceScene(scene);
}

// The two arguments play different parts: the scene supplies the controller to prepare, while the
// engine receives the transition. Passing a transition made for another scene would make the wrong
// controller current.
void LMDirector::replaceSceneWithTransition(engine::TransitionScene* transition, LMScene* scene) {
    if (!transition || !scene || !scene->getController()) {
        engine::log("LMDirector: replaceSceneWithTransition without a scene or controller");
        return;
    }
    LMTexture::releaseAtSceneExit();
    prepare(scene);
    engine::Director::getInstance()->replaceScene(transition);
}

void LMDirector::pushScene(LMScene* scene) {
    if (!scene || !scene->getController()) {
        engine::log("LMDirector: pushScene without a controller");
        return;
    }
    // Flagged before the engine switches, because the covered controller's onExit reads the flag
    // to decide whether to unload.
    if (LMController* current = getCurrentController()) current->setOnStack(true);
    // Must be read before prepare, which overwrites the current controller with the pushed one.
    preControllerOnStack_ = getCurrentController();
    prepare(scene);
    engine::Director::getInstance()->pushScene(scene);
}

void LMDirector::popScene() {
    if (!preControllerOnStack_) {
        engine::log("LMDirector: popScene with nothing pushed");
        return;
    }
    // With the flag cleared, the returning controller's next exit unloads its resources again. It
    // is also current before the engine pops, so the popped scene's exit code already sees it.
    preControllerOnStack_->setOnStack(false);
    currentController_ = preControllerOnStack_;
    preControllerOnStack_ = nullptr;
    engine::Director::getInstance()->popScene();
}

void LMDirector::replaceSceneWithLoading(LMScene* next, const engine::ObjectSelector& selector) {
    if (!next) {
        engine::log("LMDirector: replaceSceneWithLoading without a scene");
        return;
    }
    auto* loading = new LMLoadingController;
    // Both must be set before the switch below, since prepare runs the loading controller's
    // startup at once, and that calls the selector.
    loading->setStartupSelector(selector);
    loading->setNextScene(next);
    LMScene* scene = LMScene::create(loading);
    if (!scene) return;
    replaceSceneWithTransition(engine::TransitionCrossFade::create(0.5f, scene), scene);
}

LMController* LMDirector::getController(const std::string& name) {
    const LMClass* cls = LMClass::forName(name);
    // Checked before newInstance, so a class of another kind is never constructed. A record
    // without a factory yields null, which the cast passes on.
    if (!cls || !cls->isSubclassOf(LMController::theClass)) return nullptr;
    return dynamic_cast<LMController*>(cls->newInstance());
}

LMScene* LMDirector::sceneNamed(const std::string& name) {
    LMController* controller = getController(name);
    if (!controller) {
        engine::log("LMDirector: no controller named \"%s\"", name.c_str());
        return nullptr;
    }
    return LMScene::create(controller);
}

void LMDirector::replaceScene(const std::string& name) {
    if (LMScene* scene = sceneNamed(name)) replaceScene(scene);
}

void LMDirector::runWithScene(const std::string& name) {
    if (LMScene* scene = sceneNamed(name)) runWithScene(scene);
}

void LMDirector::pushScene(const std::string& name) {
    if (LMScene* scene = sceneNamed(name)) pushScene(scene);
}

} // namespace lorimat
