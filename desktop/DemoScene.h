#pragma once

#include "engine/nodes/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Scene;
class Sprite;
} // namespace engine

namespace desktop {

/// The host's built-in scene until the game is there, from the sample assets ("resource-android/demo/"): a
/// walking sprite-sheet animation, a title, and a button that reacts to taps (pressed image, click sound, a tap
/// count). The back and menu keys show in the status line.
class DemoScene : public engine::Layer {
public:
    /// Autoreleased scene holding the demo layer; null (logged) when the demo's assets are missing.
    static engine::Scene* create();
    /// Sets the lookup the demo's assets need under the resource root: "resource-android/" and the language
    /// folders of `lang` and English.
    static void setSearchPaths(const std::string& lang);

    int getTapCount() const { return taps_; }

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void onEnterTransitionDidFinish() override;

private:
    DemoScene() = default;
    bool build();
    void press(bool down);
    void setStatus(const std::string& text);

    engine::Sprite* button_ = nullptr; // children: owned by the tree
    engine::LabelTTF* status_ = nullptr;
    bool pressed_ = false;
    int taps_ = 0;
};

} // namespace desktop
