#include "hub/support/HubFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMDirector.h"
#include "framework/jni/LMJavaSide.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMValue.h"

#include <cstdlib>
#include <filesystem>

namespace hubtest {

HubFixture::HubFixture() {
    char pattern[] = "/tmp/lm-hub-XXXXXX";
    const char* made = mkdtemp(pattern);
    dataFolder = std::string(made ? made : "/tmp") + "/";
    javaSide.setLanguage("en");
    javaSide.setCountry("US");
    javaSide.setDataFolder(dataFolder);
    lorimat::LMJavaSide::setCurrent(&javaSide);
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(std::string(LM_ASSETS_DIR) + "/");
    files->setWritablePath(dataFolder);
    engine::UserDefault::destroyInstance();
    driver = std::make_unique<engine::HeadlessDriver>();
    lorimat::LMDirector::getInstance()->init();
}

HubFixture::~HubFixture() {
    driver.reset();
    lorimat::LMDirector::getInstance()->destroy();
    engine::AutoreleasePool::getInstance()->drain();
    lorimat::LMJavaSide::setCurrent(nullptr);
    engine::AudioEngine::setInstance(nullptr);
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->reset();
    lorimat::LMLocalize::Lang = lorimat::LMLocalize::LANG_EN;
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void HubFixture::loadValues(const std::string& file) {
    lorimat::LMValue::getInstance()->load(std::string(LM_TEST_DATA_DIR) + "/hub/" + file);
}

lorimat::LMController* HubFixture::current() const {
    return lorimat::LMDirector::getInstance()->getCurrentController();
}

} // namespace hubtest
