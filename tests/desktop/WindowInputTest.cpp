// The host's background and foreground: what the device's platform and Java side do when the window loses focus.
#include "desktop/WindowInput.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/platform/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes the order of the lifecycle callbacks and passes each on to the director's animation, so a
// test can check both the calls and their effect.
class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        engine::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        engine::Director::getInstance()->startAnimation();
    }
    std::vector<std::string> calls;
};

struct WindowInputTest : ::testing::Test {
    void SetUp() override {
        engine::AudioEngine::setInstance(nullptr);
        // With the instance cleared, getInstance() is expected to supply a recording engine; the
        // cast yields null for any other kind, and the assertion then ends the test before its
        // body runs.
        audio = dynamic_cast<engine::RecordingAudioEngine*>(engine::AudioEngine::getInstance());
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override { engine::AudioEngine::setInstance(nullptr); }
    engine::HeadlessDriver driver{engine::Size(1024, 768)};
    engine::Director* director = engine::Director::getInstance();
    engine::RecordingAudioEngine* audio = nullptr;
};

TEST_F(WindowInputTest, AppInTheBackgroundStopsFramesAndThePausedJavaSidePausesTheMusic) {
    RecordingApp app;
    ASSERT_EQ(driver.launch(app), 0);
    desktop::WindowInput::setInBackground(driver, true);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
    // The animation is stopped by the app's own callback, whereas the paused director and music
    // checked next are not the callback's doing.
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(director->isPaused()) << "GamePause pauses the director";
    EXPECT_EQ(audio->countCalls("pauseBackgroundMusic"), 1u);

    desktop::WindowInput::setInBackground(driver, false);
    // Comparing the whole list also shows that neither callback ran twice.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(director->isPaused());
    // The count covers the whole test, so going to the background must not have resumed the music
    // either.
    EXPECT_EQ(audio->countCalls("resumeBackgroundMusic"), 1u);
}

} // namespace
