#pragma once

#include "engine/base/Color.h"
#include "engine/director/FrameRenderer.h"

namespace engine {

class RenderTexture;
class Renderer;

/// The director's frame drawing on a renderer: clears the frame, draws the running scene's tree in z order
/// (a fade draws the scene it shows under the fade colour, a cross-fade the outgoing scene over the incoming
/// one) and reports the frame's draw calls to the director. Does not present the frame.
class SceneRenderer : public FrameRenderer {
public:
    /// Borrowed: the renderer must outlive this.
    explicit SceneRenderer(Renderer& renderer);
    ~SceneRenderer() override;

    void renderFrame(Director& director, Scene* runningScene) override;

    void setClearColor(const Color4F& color) { clearColor_ = color; }
    /// Waits for the GPU at the end of each frame, so the drawing time measured covers the whole drawing.
    void setFinishEachFrame(bool finish) { finishEachFrame_ = finish; }
    /// Milliseconds the last frame's drawing took.
    double lastDrawMs() const { return lastDrawMs_; }

private:
    void drawCrossFade(Scene* in, Scene* out, uint8_t outOpacity);

    Renderer& renderer_;
    Color4F clearColor_{0, 0, 0, 1};
    bool finishEachFrame_ = false;
    double lastDrawMs_ = 0;
    RenderTexture* fadeTarget_ = nullptr; // retained; the outgoing scene of a cross-fade
};

} // namespace engine
