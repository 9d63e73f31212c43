#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Scene.h"

namespace engine {

/// Shows the switch from the running scene to a new one over a duration. The incoming scene enters when the
/// transition starts; when the duration is over, the director switches to the incoming scene at the next frame:
/// the outgoing scene exits (and is cleaned up), then the incoming one gets onEnterTransitionDidFinish.
/// Pushed, the outgoing scene exits at the end but is not cleaned up, so a pop returns to it intact.
/// Touches are not dispatched while a transition runs. The renderer draws both scenes from getProgress().
/// Retains both scenes.
class TransitionScene : public Scene {
public:
    /// Autoreleased; a plain cut at the end of the duration. The outgoing scene is the director's running scene.
    static TransitionScene* create(float duration, Scene* scene);
    ~TransitionScene() override;

    Scene* getInScene() const { return in_; }
    /// Null when nothing ran before.
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    /// From 0 at the start to 1 at the end.
    float getProgress() const { return progress_; }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    TransitionScene() = default;
    /// False (one log line) without an incoming scene or when it is the running scene.
    bool initWithDuration(float duration, Scene* scene);

private:
    void tick(float dt);
    void finish();

    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
    float progress_ = 0;
    bool finished_ = false;
    // False when the transition was pushed: the outgoing scene stays under it and must keep its actions.
    bool cleanupOut_ = true;
};

/// Fades the outgoing scene into a colour during the first half, then the colour out to the incoming scene.
class TransitionFade : public TransitionScene {
public:
    /// Autoreleased.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    const Color3B& getColor() const { return fadeColor_; }
    /// Opacity of the colour over the scenes (0 to 255).
    uint8_t getOverlayOpacity() const;
    /// The outgoing scene shows in the first half, the incoming one in the second.
    bool isInSceneShown() const { return getProgress() >= 0.5f; }

private:
    TransitionFade() = default;
    Color3B fadeColor_;
};

/// Fades the outgoing scene out over the incoming one.
class TransitionCrossFade : public TransitionScene {
public:
    /// Autoreleased.
    static TransitionCrossFade* create(float duration, Scene* scene);
    /// Opacity of the outgoing scene drawn over the incoming one (255 to 0).
    uint8_t getOutSceneOpacity() const;

private:
    TransitionCrossFade() = default;
};

} // namespace engine
