/*
 * Brings the engine and the framework up around each test and takes them down again. The
 * constructor points the process-wide Java side, language code and resource root at members of the
 * fixture, and boot() then writes a config and starts the director. The destructor undoes this, so
 * the next test starts without state from this one.
 */
#include "framework/support/FrameworkFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMLocalize.h"

namespace lmtest {

void RecordingJavaSide::addAd(int layout) {
    events_->push_back("addAd " + std::to_string(layout));
}
void RecordingJavaSide::destroyAd() {
    events_->push_back("removeAd");
}
void RecordingJavaSide::showIsQuitDialog() {
    events_->push_back("quitDialog");
}

std::string FrameworkFixture::configWith(bool enableHD, int hdWidth, int hdHeight) {
    // The leading std::string makes the chain a string concatenation; two bare literals cannot be
    // joined with +.
    return std::string("<config><Value><int name=\"BaseWidth\">1024</int><int name=\"BaseHeight\">768</int>") +
           "<bool name=\"EnableHD\">" + (enableHD ? "true" : "false") + "</bool><int name=\"HDWidth\">" +
           std::to_string(hdWidth) + "</int><int name=\"HDHeight\">" + std::to_string(hdHeight) +
           "</int><float name=\"ContentScaleFactor\">2.0</float><string name=\"DefaultLang\">en</string>"
           "<string name=\"AudioFormat\">ogg</string><point name=\"center\">512,384</point></Value></config>";
}

std::string FrameworkFixture::defaultConfig() {
    return configWith(false, 1280, 800);
}

FrameworkFixture::FrameworkFixture() {
    engine::Application::setPlatformLanguageCode("en");
    javaSide.setCountry("US");
    javaSide.setDataFolder(tree.path("data"));
    lorimat::LMJavaSide::setCurrent(&javaSide);
    driver = std::make_unique<engine::HeadlessDriver>();
    engine::FileUtils::getInstance()->setResourceRoot(tree.root());
}

FrameworkFixture::~FrameworkFixture() {
    // The order matters: setCurrent(nullptr) follows destroy() and drain(), so objects released
    // there can still reach javaSide, which outlives this body along with events and tree.
    driver.reset();
    engine::Application::setPlatformLanguageCode("");
    lorimat::LMDirector::getInstance()->destroy();
    engine::AutoreleasePool::getInstance()->drain();
    lorimat::LMJavaSide::setCurrent(nullptr);
    lorimat::LMLocalize::Lang = lorimat::LMLocalize::LANG_EN;
}

void FrameworkFixture::boot(const std::string& configXml) {
    // The config goes to disk first, because init() starts the framework from it.
    tree.write("config-android/config.xml", configXml);
    lorimat::LMDirector::getInstance()->init();
}

} // namespace lmtest
