/*
 * Starts the application: configures the director, initialises the framework, clears the saved
 * menu position and then runs the first scene. Entering the background stops the director's
 * animation, and returning to the foreground starts it again.
 */
#include "game/app/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMLocalize.h"
#include "game/common/LessonScene.h"
#include "hub/launch/BoxUtil.h"
#include "hub/screens/BoxLayer1Controller.h"

AppDelegate::~AppDelegate() {
    engine::AudioEngine::getInstance()->end();
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::getInstance());
    director->setProjection(engine::Projection::TwoD);
    director->setDisplayStats(false);
    // One sixtieth of a second, for 60 frames a second.
    director->setAnimationInterval(0.016666666666666666);

    lorimat::LMDirector::getInstance()->init();

    // The menu restores its saved carousel only within one launch.
    engine::UserDefault::getInstance()->setBoolForKey("savePos", false);
    // Flushed before the first scene is started below, so that scene already finds the position
    // flag cleared.
    engine::UserDefault::getInstance()->flush();

    if (lorimat::LMLocalize::LaunchFlag)
        BoxUtil::runGame();
    else
        LessonScene::runWith(new BoxLayer1Controller);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}
