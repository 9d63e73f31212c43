#pragma once

namespace engine {

class Director;
class Scene;

/// The director's drawing seam: called once a frame, in the draw phase, with the running scene (which may be a
/// transition scene holding the outgoing and incoming scenes, or null). Without one nothing is drawn.
/// The implementation reports its draw calls with Director::setDrawCallCount.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void renderFrame(Director& director, Scene* runningScene) = 0;
};

} // namespace engine
