/*
 * Sets up a headless game for one test and takes it down again, with its own data folder, fixed
 * language and a recording audio engine. The constructor installs these services, but the director
 * is started only by the first startWith. From then on a test injects touches and advances frames
 * through the driver, and reads the results from the director's current controller and view and
 * from the log of audio calls. The destructor resets the global state in order, since the
 * singletons outlive the fixture and would carry one test's state into the next.
 */
#include "game/support/GameFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/jni/LMJavaSide.h"
#include "framework/resource/LMLocalize.h"
#include "hub/net/BoxJobs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace gametest {

GameFixture::GameFixture() {
    char pattern[] = "/tmp/lm-game-XXXXXX";
    const char* made = mkdtemp(pattern);
    dataFolder = std::string(made ? made : "/tmp") + "/";

    javaSide.setLanguage("en");
    javaSide.setCountry("US");
    engine::Application::setPlatformLanguageCode("en");
    javaSide.setDataFolder(dataFolder);
    lorimat::LMJavaSide::setCurrent(&javaSide);

    auto recording = std::make_unique<engine::RecordingAudioEngine>();
    // The raw pointer is taken before the move, because the audio engine then owns the recorder;
    // it is valid until the destructor sets the instance to null.
    audio = recording.get();
    engine::AudioEngine::setInstance(std::move(recording));

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(std::string(LM_ASSETS_DIR) + "/");
    files->setWritablePath(dataFolder);
    engine::UserDefault::destroyInstance();
    lorimat::LMLocalize::LaunchFlag = false;

    driver = std::make_unique<engine::HeadlessDriver>();
}

GameFixture::~GameFixture() {
    // The start screen starts the hub's server checks; they write into the data folder removed below.
    EXPECT_TRUE(BoxJobs::waitIdle(60000)) << "a hub worker was still running at the end of the test";
    driver.reset();
    engine::Application::setPlatformLanguageCode("");
    lorimat::LMDirector::getInstance()->destroy();
    engine::AutoreleasePool::getInstance()->drain();
    lorimat::LMJavaSide::setCurrent(nullptr);
    engine::AudioEngine::setInstance(nullptr);
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->reset();
    lorimat::LMLocalize::LaunchFlag = false;
    lorimat::LMLocalize::Lang = lorimat::LMLocalize::LANG_EN;
    // With an error code remove_all reports a file error instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void GameFixture::boot() {
    lorimat::LMDirector::getInstance()->init();
    booted = true;
}

void GameFixture::startWith(lorimat::LMController* controller) {
    if (!booted) boot();
    lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(controller));
    driver->advance(2);
}

void GameFixture::restartEngine() {
    // The old driver is destroyed first; a plain assignment would build the new one while the old
    // still exists.
    driver.reset();
    driver = std::make_unique<engine::HeadlessDriver>();
}

void GameFixture::run(float seconds) {
    driver->advanceTime(seconds);
}

lorimat::LMController* GameFixture::current() const {
    return lorimat::LMDirector::getInstance()->getCurrentController();
}

std::string GameFixture::currentName() const {
    lorimat::LMController* controller = current();
    if (!controller || !controller->getClass()) return "";
    return controller->getClass()->getName();
}

lorimat::LMView* GameFixture::view() const {
    return lorimat::LMDirector::getInstance()->getView();
}

// Gives each point a frame of its own. A single point is pressed and released in place, and an
// empty list does nothing.
void GameFixture::drag(const std::vector<engine::Point>& points) {
    if (points.empty()) return;
    driver->touchDownAt(0, points.front());
    driver->advance();
    for (size_t i = 1; i < points.size(); ++i) {
        driver->touchMoveAt(0, points[i]);
        driver->advance();
    }
    driver->touchUpAt(0, points.back());
    driver->advance();
}

std::vector<std::string> GameFixture::playedEffects() const {
    std::vector<std::string> paths;
    const std::string prefix = "playEffect ";
    for (const std::string& call : audio->calls()) {
        if (call.compare(0, prefix.size(), prefix) != 0) continue;
        std::string rest = call.substr(prefix.size());
        // Keeps the path up to the next space and drops what follows it. Without a further space
        // find returns npos and substr takes the whole rest.
        paths.push_back(rest.substr(0, rest.find(' ')));
    }
    return paths;
}

bool GameFixture::played(const std::string& path) const {
    for (const std::string& effect : playedEffects())
        if (effect == path) return true;
    return false;
}

// Searches depth first and in child order, so a match deep below the first child wins over the
// second child itself; the root's own tag is not looked at.
engine::Node* findByTag(engine::Node* root, int tag) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

} // namespace gametest
