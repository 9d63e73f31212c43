#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/nodes/ShaderProgram.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Texture2D;

/// One draw as the node described it. Pointers are the node's own arrays, valid during the call only.
struct CustomDrawCall {
    const ShaderProgram* program = nullptr;
    /// Four-float uniforms by location.
    std::array<std::array<float, 4>, 8> uniforms4f{};
    unsigned uniformsSet = 0;
    unsigned attribs = kVertexAttribFlagNone;
    Texture2D* texture = nullptr;
    const float* positions = nullptr;
    const float* texCoords = nullptr;
    int positionComponents = 2, texCoordComponents = 2;
    int first = 0, count = 0;
    AffineTransform nodeToWorld;
};

/// A draw kept when no renderer took it: the arrays are copied from `first` for `count` vertices.
struct RecordedDraw {
    std::string program;
    std::map<int, std::array<float, 4>> uniforms4f;
    unsigned attribs = 0;
    Texture2D* texture = nullptr; // not retained: compare only
    std::vector<float> positions, texCoords;
    int first = 0, count = 0;
    AffineTransform nodeToWorld;
};

/// GL-style drawing for a node that draws its own vertices: one object per draw() call, e.g.
///     void draw(Renderer& r, const AffineTransform& t) override { drawStrip(CustomDraw(&r, t)); }
/// Calls reach GL through the drawer the renderer installs; with no renderer (null) or no drawer they are
/// recorded, so tests can call drawStrip(CustomDraw(nullptr, t)) and look at recordedDraws().
/// Only triangle strips of float vertices, tightly packed. Engine thread only.
class CustomDraw {
public:
    using GLDrawer = std::function<void(Renderer&, const CustomDrawCall&)>;
    /// Most draws kept in the record; older ones are dropped.
    static constexpr size_t kMaxRecorded = 4096;

    CustomDraw(Renderer* renderer, const AffineTransform& nodeToWorld);

    /// Borrowed: the program must outlive the draw (the shader cache owns the built-in ones).
    void useProgram(const ShaderProgram* program);
    void setUniform4f(int location, float x, float y, float z, float w);
    void enableVertexAttribs(unsigned flags);
    /// Binds to unit 0. Borrowed for the draw.
    void bindTexture(Texture2D* texture);
    /// Points the attribute at `components` floats per vertex (not normalised, tightly packed).
    void vertexAttribPointer(VertexAttrib attrib, int components, const float* data);
    /// One triangle strip of `count` vertices from `first`; counts one draw call.
    void drawTriangleStrip(int first, int count);

    /// Installed by the renderer; empty uninstalls it.
    static void setGLDrawer(GLDrawer drawer);
    /// Custom draw calls since the last reset (the frame's count when reset each frame).
    static unsigned getDrawCalls();
    /// Starts a new frame: zeroes the counter and forgets the recorded draws.
    static void resetFrame();
    static const std::vector<RecordedDraw>& recordedDraws();

private:
    Renderer* renderer_;
    CustomDrawCall call_;
};

} // namespace engine
