#include "engine/nodes/CustomDraw.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
struct State {
    CustomDraw::GLDrawer drawer;
    unsigned drawCalls = 0;
    std::vector<RecordedDraw> recorded;
};
State& state() {
    static State s;
    return s;
}
} // namespace

CustomDraw::CustomDraw(Renderer* renderer, const AffineTransform& nodeToWorld) : renderer_(renderer) {
    call_.nodeToWorld = nodeToWorld;
}

void CustomDraw::useProgram(const ShaderProgram* program) {
    call_.program = program;
}

void CustomDraw::setUniform4f(int location, float x, float y, float z, float w) {
    if (location < 0 || location >= static_cast<int>(call_.uniforms4f.size())) return;
    call_.uniforms4f[static_cast<size_t>(location)] = {x, y, z, w};
    call_.uniformsSet |= 1u << location;
}

void CustomDraw::enableVertexAttribs(unsigned flags) {
    call_.attribs = flags;
}

void CustomDraw::bindTexture(Texture2D* texture) {
    call_.texture = texture;
}

void CustomDraw::vertexAttribPointer(VertexAttrib attrib, int components, const float* data) {
    if (attrib == kVertexAttribPosition) {
        call_.positions = data;
        call_.positionComponents = components;
    } else if (attrib == kVertexAttribTexCoords) {
        call_.texCoords = data;
        call_.texCoordComponents = components;
    }
}

void CustomDraw::drawTriangleStrip(int first, int count) {
    if (first < 0 || count <= 0) return;
    call_.first = first;
    call_.count = count;
    ++state().drawCalls;
    if (renderer_ && state().drawer) {
        state().drawer(*renderer_, call_);
        return;
    }
    RecordedDraw draw;
    draw.program = call_.program ? call_.program->getName() : "";
    for (int i = 0; i < static_cast<int>(call_.uniforms4f.size()); ++i)
        if (call_.uniformsSet & (1u << i)) draw.uniforms4f[i] = call_.uniforms4f[static_cast<size_t>(i)];
    draw.attribs = call_.attribs;
    draw.texture = call_.texture;
    if (call_.positions && (call_.attribs & kVertexAttribFlagPosition))
        draw.positions.assign(call_.positions + first * call_.positionComponents,
                              call_.positions + (first + count) * call_.positionComponents);
    if (call_.texCoords && (call_.attribs & kVertexAttribFlagTexCoords))
        draw.texCoords.assign(call_.texCoords + first * call_.texCoordComponents,
                              call_.texCoords + (first + count) * call_.texCoordComponents);
    draw.first = first;
    draw.count = count;
    draw.nodeToWorld = call_.nodeToWorld;
    auto& recorded = state().recorded;
    if (recorded.size() >= kMaxRecorded) recorded.erase(recorded.begin());
    recorded.push_back(std::move(draw));
}

void CustomDraw::setGLDrawer(GLDrawer drawer) {
    state().drawer = std::move(drawer);
}
unsigned CustomDraw::getDrawCalls() {
    return state().drawCalls;
}

void CustomDraw::resetFrame() {
    state().drawCalls = 0;
    state().recorded.clear();
}

const std::vector<RecordedDraw>& CustomDraw::recordedDraws() {
    return state().recorded;
}

} // namespace engine
