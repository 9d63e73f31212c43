#pragma once

// Fixture for framework tests that need the engine running: a headless driver, a throw-away asset tree with a
// config.xml, a recording Java side, and the framework started with LMDirector::init().
//
//   class MyTest : public lmtest::FrameworkFixture {};
//   TEST_F(MyTest, Something) {
//       boot();                              // writes config.xml (defaults below, or your text), runs init
//       tree.writeSheet("resource-android/x/s.plist", {{"a.png", 10, 10}});
//       ...LMDirector::getInstance()->runWithScene(...); driver->advance();
//       EXPECT_EQ(events, (std::vector<std::string>{...}));
//   }
//
// `events` collects lines from the recording Java side ("addAd 2 1", "removeAd", "quitDialog") and from any
// test double that calls record(). Teardown resets the engine, the framework singletons and the file lookup.

#include "engine/platform/HeadlessDriver.h"
#include "framework/jni/LMDesktopJavaSide.h"
#include "framework/support/AssetTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lmtest {

/// Desktop Java side that records the calls the framework's screens make.
class RecordingJavaSide : public lorimat::LMDesktopJavaSide {
public:
    explicit RecordingJavaSide(std::vector<std::string>* events) : events_(events) {}
    void addAd(int layout) override;
    void destroyAd() override;
    void showIsQuitDialog() override;

private:
    std::vector<std::string>* events_;
};

class FrameworkFixture : public ::testing::Test {
protected:
    /// config.xml with BaseWidth 1024, BaseHeight 768, EnableHD false, HDWidth 1280, HDHeight 800,
    /// ContentScaleFactor 2.0, DefaultLang en, AudioFormat ogg, center 512,384.
    static std::string defaultConfig();
    static std::string configWith(bool enableHD, int hdWidth, int hdHeight);

    FrameworkFixture();
    ~FrameworkFixture() override;

    /// Writes config-android/config.xml and runs LMDirector::init().
    void boot(const std::string& configXml = defaultConfig());
    void record(const std::string& line) { events.push_back(line); }

    std::vector<std::string> events;
    AssetTree tree;
    RecordingJavaSide javaSide{&events};
    std::unique_ptr<engine::HeadlessDriver> driver;
};

} // namespace lmtest
