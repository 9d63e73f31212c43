#pragma once

// Fixture for the hub's scene tests on the generated sample assets: a headless driver (1024 x 768), a recording
// audio engine, the desktop Java side on a throw-away data folder, and LMDirector::init() on the pack's
// config.xml. loadValues() loads an extra value file of tests/data/hub over the configuration.

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/platform/HeadlessDriver.h"
#include "framework/jni/LMDesktopJavaSide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lorimat {
class LMController;
}

namespace hubtest {

class HubFixture : public ::testing::Test {
protected:
    HubFixture();
    ~HubFixture() override;

    void loadValues(const std::string& file);
    lorimat::LMController* current() const;

    std::string dataFolder;
    lorimat::LMDesktopJavaSide javaSide;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

} // namespace hubtest
