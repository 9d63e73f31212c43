#pragma once

// Fixture for scene tests of the game on the generated sample assets: a headless driver (1024 x 768), a
// recording audio engine, a recording desktop Java side, a throw-away data folder for user defaults, and the
// framework started with LMDirector::init() on the pack's config.xml.
//
//   class MenuTest : public gametest::GameFixture {};
//   TEST_F(MenuTest, Something) {
//       startWith(new WelcomeController);   // runs the scene and its first frames
//       driver->tapAt({100, 340});           // design points
//       settle();                            // frames until the switch and its fade are over
//       EXPECT_EQ(currentName(), "EatController");
//   }

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/platform/HeadlessDriver.h"
#include "framework/jni/LMDesktopJavaSide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lorimat {
class LMController;
class LMView;
} // namespace lorimat
namespace engine {
class Node;
}

namespace gametest {

/// Desktop Java side that keeps the banner calls ("addAd 2", "removeAd").
class RecordingJavaSide : public lorimat::LMDesktopJavaSide {
public:
    void addAd(int layout) override { calls.push_back("addAd " + std::to_string(layout)); }
    void destroyAd() override { calls.push_back("removeAd"); }
    std::vector<std::string> calls;
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// LMDirector::init() on the sample pack (also what a launch does). Constructing the fixture does not boot.
    void boot();
    /// Boots when needed, runs the controller's scene as the first scene and a few frames.
    void startWith(lorimat::LMController* controller);
    /// Runs frames for the seconds.
    void run(float seconds);
    /// Enough frames for a pending switch and a cross-fade to end.
    void settle() { run(1.5f); }
    /// A fresh headless engine (no scene); the framework stays booted.
    void restartEngine();

    lorimat::LMController* current() const;
    /// Registered class name of the current controller; "" when none or unregistered.
    std::string currentName() const;
    lorimat::LMView* view() const;

    /// Design-point drag of touch 0: down at from, one move per step, up at the last point.
    void drag(const std::vector<engine::Point>& points);

    /// Sounds played (engine paths) since the last clearSounds().
    std::vector<std::string> playedEffects() const;
    bool played(const std::string& path) const;
    void clearSounds() { audio->clearCalls(); }

    std::string dataFolder;
    RecordingJavaSide javaSide;
    engine::RecordingAudioEngine* audio = nullptr;
    std::unique_ptr<engine::HeadlessDriver> driver;
    bool booted = false;
};

/// First descendant (depth first) of the node with the tag, or null.
engine::Node* findByTag(engine::Node* root, int tag);

} // namespace gametest
