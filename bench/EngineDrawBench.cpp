// App-side cost of drawing: the batcher given a frame of quads, and a whole frame of sprites (visit and batcher),
// each over GL calls that do nothing, beside a bare loop that writes the same quads into one buffer and makes one
// draw call. Before timing, each benchmark checks that both sides hand GL the same bytes.
//
// GL is replaced in this program by the counting no-op functions below, so the figures are the engine's own CPU
// time. Counters: "x_bare" is the engine's time over the floor's (interleaved runs); the others are GL calls a frame.
#include "bench/BenchTiming.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLContext.h"
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

struct GLCounts {
    long drawElements = 0, bufferData = 0, bufferSubData = 0, bindBuffer = 0, attribPointer = 0, uniforms = 0,
         bindTexture = 0, useProgram = 0, blendFunc = 0;
    long total() const {
        return drawElements + bufferData + bufferSubData + bindBuffer + attribPointer + uniforms + bindTexture +
               useProgram + blendFunc;
    }
};
GLCounts g_gl;
GLuint g_names = 1;
// What the last glBufferSubData wrote, so the floor cannot skip its copy and both sides can be compared.
const void* volatile g_lastData = nullptr;
GLsizeiptr g_lastSize = 0;

} // namespace

// No-op GL: names count up, every status answers success.
extern "C" {
void glActiveTexture(GLenum) {}
void glAttachShader(GLuint, GLuint) {}
void glBindAttribLocation(GLuint, GLuint, const GLchar*) {}
void glBindBuffer(GLenum, GLuint) {
    ++g_gl.bindBuffer;
}
void glBindFramebuffer(GLenum, GLuint) {}
void glBindTexture(GLenum, GLuint) {
    ++g_gl.bindTexture;
}
void glBlendFunc(GLenum, GLenum) {
    ++g_gl.blendFunc;
}
void glBufferData(GLenum, GLsizeiptr, const void*, GLenum) {
    ++g_gl.bufferData;
}
void glBufferSubData(GLenum, GLintptr, GLsizeiptr size, const void* data) {
    ++g_gl.bufferSubData;
    g_lastData = data;
    g_lastSize = size;
}
GLenum glCheckFramebufferStatus(GLenum) {
    return GL_FRAMEBUFFER_COMPLETE;
}
void glClear(GLbitfield) {}
void glClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glCompileShader(GLuint) {}
GLuint glCreateProgram() {
    return g_names++;
}
GLuint glCreateShader(GLenum) {
    return g_names++;
}
void glDeleteBuffers(GLsizei, const GLuint*) {}
void glDeleteFramebuffers(GLsizei, const GLuint*) {}
void glDeleteProgram(GLuint) {}
void glDeleteShader(GLuint) {}
void glDeleteTextures(GLsizei, const GLuint*) {}
void glDisable(GLenum) {}
void glDisableVertexAttribArray(GLuint) {}
void glDrawArrays(GLenum, GLint, GLsizei) {}
void glDrawElements(GLenum, GLsizei, GLenum, const void*) {
    ++g_gl.drawElements;
}
void glEnable(GLenum) {}
void glEnableVertexAttribArray(GLuint) {}
void glFinish() {}
void glFramebufferTexture2D(GLenum, GLenum, GLenum, GLuint, GLint) {}
void glGenBuffers(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i)
        names[i] = g_names++;
}
void glGenFramebuffers(GLsizei n, GLuint* names) {
    glGenBuffers(n, names);
}
void glGenTextures(GLsizei n, GLuint* names) {
    glGenBuffers(n, names);
}
GLenum glGetError() {
    return GL_NO_ERROR;
}
void glGetProgramInfoLog(GLuint, GLsizei, GLsizei*, GLchar* text) {
    if (text) text[0] = 0;
}
void glGetProgramiv(GLuint, GLenum, GLint* value) {
    *value = GL_TRUE;
}
void glGetShaderInfoLog(GLuint, GLsizei, GLsizei*, GLchar* text) {
    if (text) text[0] = 0;
}
void glGetShaderiv(GLuint, GLenum, GLint* value) {
    *value = GL_TRUE;
}
GLint glGetUniformLocation(GLuint, const GLchar* name) {
    return static_cast<GLint>(std::strlen(name));
}
void glLinkProgram(GLuint) {}
void glPixelStorei(GLenum, GLint) {}
void glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) {}
void glShaderSource(GLuint, GLsizei, const GLchar* const*, const GLint*) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glUniform1i(GLint, GLint) {
    ++g_gl.uniforms;
}
void glUniform4f(GLint, GLfloat, GLfloat, GLfloat, GLfloat) {
    ++g_gl.uniforms;
}
void glUniformMatrix4fv(GLint, GLsizei, GLboolean, const GLfloat*) {
    ++g_gl.uniforms;
}
void glUseProgram(GLuint) {
    ++g_gl.useProgram;
}
void glVertexAttribPointer(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) {
    ++g_gl.attribPointer;
}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}
}

namespace {

using namespace engine;

class NoContext : public GLContext {
public:
    bool makeCurrent() override { return true; }
    void present() override {}
    unsigned int frameFramebuffer() const override { return 0; }
    int width() const override { return 1024; }
    int height() const override { return 768; }
};

Texture2D* solidTexture(unsigned char shade) {
    std::vector<unsigned char> rgba(32 * 32 * 4, shade);
    auto* texture = new Texture2D();
    texture->initWithData(rgba.data(), 32, 32, true);
    texture->autorelease();
    return texture;
}

struct BareSprite {
    float x, y, scale;
    float width, height;
    float u0, v0, u1, v1;
    Color4B color;
    float textureIndex;
};

// The floor: transform each sprite's rectangle, write its four corners, one upload and one draw for them all.
void bareFrame(const std::vector<BareSprite>& sprites, std::vector<QuadVertex>& vertices) {
    vertices.resize(sprites.size() * 4);
    QuadVertex* v = vertices.data();
    for (const BareSprite& s : sprites) {
        float a = s.scale, d = s.scale;
        float tx = s.x - a * s.width / 2, ty = s.y - d * s.height / 2;
        float x1 = tx + a * s.width, y1 = ty + d * s.height;
        v[0] = {tx, ty, s.u0, s.v1, s.color, s.textureIndex};
        v[1] = {x1, ty, s.u1, s.v1, s.color, s.textureIndex};
        v[2] = {tx, y1, s.u0, s.v0, s.color, s.textureIndex};
        v[3] = {x1, y1, s.u1, s.v0, s.color, s.textureIndex};
        v += 4;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sprites.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

// The bytes of the last upload (valid until the next draw).
std::vector<unsigned char> lastUpload() {
    const auto* bytes = static_cast<const unsigned char*>(g_lastData);
    return bytes ? std::vector<unsigned char>(bytes, bytes + g_lastSize) : std::vector<unsigned char>();
}

// Both sides must hand GL the same vertices, byte for byte.
template <class Engine, class Floor> bool sameUpload(Engine engineFrame, Floor floorFrame) {
    engineFrame();
    std::vector<unsigned char> engine = lastUpload();
    floorFrame();
    return !engine.empty() && engine == lastUpload();
}

void reportCalls(benchmark::State& state, const GLCounts& before, double engineTime, double bareTime) {
    if (state.iterations() == 0) return;
    auto frames = static_cast<double>(state.iterations());
    // The floor makes one upload and one draw a frame: take them out of the engine's counts.
    auto perFrame = [&](long after, long was, long floor) { return static_cast<double>(after - was) / frames - floor; };
    state.counters["x_bare"] = bareTime > 0 ? engineTime / bareTime : 0;
    state.counters["draw_calls"] = perFrame(g_gl.drawElements, before.drawElements, 1);
    state.counters["uniforms"] = perFrame(g_gl.uniforms, before.uniforms, 0);
    state.counters["buffer_binds"] = perFrame(g_gl.bindBuffer, before.bindBuffer, 0);
    state.counters["attrib_pointers"] = perFrame(g_gl.attribPointer, before.attribPointer, 0);
    state.counters["buffer_data"] = perFrame(g_gl.bufferData, before.bufferData, 0);
    state.counters["texture_binds"] = perFrame(g_gl.bindTexture, before.bindTexture, 0);
}

// The batcher alone: quads made beforehand, textures interleaved, one frame per iteration.
void BM_BatchQuads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int textures = static_cast<int>(state.range(1));
    NoContext context;
    HeadlessDriver driver(Size(1024, 768));
    auto renderer = Renderer::create(context);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    std::vector<Texture2D*> pictures;
    for (int t = 0; t < textures; ++t) {
        pictures.push_back(solidTexture(static_cast<unsigned char>(40 + 50 * t)));
        pictures.back()->retain();
    }
    // Each quad's texture and the index the floor writes for it, worked out beforehand so that neither side's loop
    // pays a division.
    std::vector<Texture2D*> quadTextures;
    std::vector<float> quadIndexes;
    for (int i = 0; i < count; ++i) {
        quadTextures.push_back(pictures[static_cast<size_t>(i % textures)]);
        quadIndexes.push_back(static_cast<float>(i % textures));
    }
    std::vector<Quad> quads;
    TextureArea area;
    area.rectInPixels = Rect(0, 0, 32, 32);
    area.textureSizeInPixels = Size(32, 32);
    for (int i = 0; i < count; ++i) {
        Point at(static_cast<float>(i % 64) * 16, static_cast<float>(i / 64 % 48) * 16);
        AffineTransform t{0.5f, 0, 0, 0.5f, at.x - 8, at.y - 8};
        quads.push_back(makeTexturedQuad(t, Rect(0, 0, 32, 32), area, Color4B(255, 255, 255, 255)));
    }
    const Size design(1024, 768);
    std::vector<QuadVertex> vertices;
    auto engineFrame = [&] {
        // Held in locals, as the floor's are: the batcher's calls could change anything reachable otherwise.
        Renderer& batcher = *renderer;
        Texture2D* const* textureOf = quadTextures.data();
        const Quad* quad = quads.data();
        batcher.beginFrame(design, Rect(), Color4F(0, 0, 0, 1));
        for (int i = 0; i < count; ++i)
            batcher.drawQuad(textureOf[i], BlendFunc::ALPHA_PREMULTIPLIED, quad[i]);
        batcher.endFrame();
    };
    // The floor copies the same quads, naming their texture, into one buffer.
    auto floorFrame = [&] {
        vertices.resize(quads.size() * 4);
        QuadVertex* v = vertices.data();
        for (int i = 0; i < count; ++i) {
            const Quad& q = quads[static_cast<size_t>(i)];
            const float index = quadIndexes[static_cast<size_t>(i)];
            v[0] = q.bl, v[1] = q.br, v[2] = q.tl, v[3] = q.tr;
            v[0].textureIndex = v[1].textureIndex = v[2].textureIndex = v[3].textureIndex = index;
            v += 4;
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                        vertices.data());
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
    };
    // (A skipped benchmark runs no iterations.)
    if (!sameUpload(engineFrame, floorFrame)) state.SkipWithError("the floor's vertices differ from the engine's");
    GLCounts before = g_gl;
    InterleavedTimes times = timeInterleaved(state, engineFrame, floorFrame);
    reportCalls(state, before, times.engine, times.bare);
    for (Texture2D* texture : pictures)
        texture->release();
}
BENCHMARK(BM_BatchQuads)
    ->Args({2000, 1})
    ->Args({2000, 4})
    ->Args({2000, 8})
    ->ArgNames({"quads", "textures"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DrawSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int textures = static_cast<int>(state.range(1));
    NoContext context;
    HeadlessDriver driver(Size(1024, 768));
    auto renderer = Renderer::create(context);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    SceneRenderer scenes(*renderer);
    Director::getInstance()->setRenderer(&scenes);

    std::vector<Texture2D*> pictures;
    for (int t = 0; t < textures; ++t) {
        pictures.push_back(solidTexture(static_cast<unsigned char>(40 + 50 * t)));
        pictures.back()->retain();
    }
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    std::vector<BareSprite> bare;
    for (int i = 0; i < count; ++i) {
        // Interleaved: neighbours in drawing order use different textures.
        Sprite* sprite = Sprite::createWithTexture(pictures[static_cast<size_t>(i % textures)]);
        Point at(static_cast<float>(i % 64) * 16, static_cast<float>(i / 64 % 48) * 16);
        sprite->setPosition(at);
        sprite->setScale(0.5f);
        layer->addChild(sprite);
        bare.push_back(
            {at.x, at.y, 0.5f, 32, 32, 0, 0, 1, 1, Color4B(255, 255, 255, 255), static_cast<float>(i % textures)});
    }
    Director::getInstance()->runWithScene(scene);
    driver.advance(2);
    std::vector<QuadVertex> vertices;
    if (!sameUpload([&] { driver.advance(1); }, [&] { bareFrame(bare, vertices); }))
        state.SkipWithError("the floor's vertices differ from the engine's");

    GLCounts before = g_gl;
    InterleavedTimes times = timeInterleaved(
        state, [&] { driver.advance(1); }, [&] { bareFrame(bare, vertices); });
    reportCalls(state, before, times.engine, times.bare);

    Director::getInstance()->setRenderer(nullptr);
    for (Texture2D* texture : pictures)
        texture->release();
}
BENCHMARK(BM_DrawSprites)
    ->Args({2000, 1})
    ->Args({2000, 4})
    ->Args({2000, 8})
    ->ArgNames({"sprites", "textures"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
