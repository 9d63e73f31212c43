/*
 * Collects textured quads in memory and draws them in batches, one draw call per batch. startQuad
 * finds a texture unit for the next quad and flushes when the blend, the quad count or the units
 * no longer fit; flush uploads the queued vertices, draws them and empties the queue. Whatever
 * alters how queued quads would come out, such as a new target, a clear or new pixels for a queued
 * texture, has to flush first. A record of the GL state saves repeated calls; it counts only while
 * stateKnown_ is set, and forgetState drops it when other code may have changed GL.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/nodes/CustomDraw.h"
#include "engine/render/GLCheck.h"
#include "engine/render/GLContext.h"
#include "engine/render/NodeQuads.h"
#include "engine/render/ProgramBinaryCache.h"
#include "engine/textures/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <string>

namespace engine {
namespace {

// Borrowed: the pointer create() returns owns the renderer, and its destructor clears this.
Renderer* gCurrent = nullptr;
// Counted up before use, so the first renderer is number 1 and 0 can stand for "none". Owners of
// GL names compare numbers to learn whether a name belongs to the renderer in force.
unsigned long gGenerations = 0;

// flush passes the target's projection as the matrix, so batched positions must already be in
// world space.
const char* kTextureColorVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";
const char* kTextureColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture0;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture0, v_texCoord) * v_color; })";

const char* kTexturesColorVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_textureIndex;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_textureIndex;
void main() {
    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_textureIndex = a_textureIndex;
})";
// GL ES 2.0 samples an array of samplers with constant indexes only: one branch per texture unit.
const char* kTexturesColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform sampler2D u_texture4;
uniform sampler2D u_texture5;
uniform sampler2D u_texture6;
uniform sampler2D u_texture7;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_textureIndex;
vec4 texel() {
    if (v_textureIndex < 0.5) return texture2D(u_texture0, v_texCoord);
    if (v_textureIndex < 1.5) return texture2D(u_texture1, v_texCoord);
    if (v_textureIndex < 2.5) return texture2D(u_texture2, v_texCoord);
    if (v_textureIndex < 3.5) return texture2D(u_texture3, v_texCoord);
    if (v_textureIndex < 4.5) return texture2D(u_texture4, v_texCoord);
    if (v_textureIndex < 5.5) return texture2D(u_texture5, v_texCoord);
    if (v_textureIndex < 6.5) return texture2D(u_texture6, v_texCoord);
    return texture2D(u_texture7, v_texCoord);
}
void main() { gl_FragColor = texel() * v_color; })";

const char* kColorVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
})";
const char* kColorFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

const char* kTextureUniformColorVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
})";
// The sampler has no number in its name and program() assigns it no unit, so it keeps the initial
// value of a uniform, 0, and reads texture unit 0.
const char* kTextureUniformColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_color; })";

struct ProgramSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};
// In the order of Renderer::Program.
const ProgramSource kPrograms[] = {{"TextureColor", kTextureColorVertex, kTextureColorFragment},
                                   {"TexturesColor", kTexturesColorVertex, kTexturesColorFragment},
                                   {"Color", kColorVertex, kColorFragment},
                                   {"TextureUniformColor", kTextureUniformColorVertex, kTextureUniformColorFragment}};
// Compares the counts only. Two entries in the wrong order would still compile and build the wrong
// shader for a slot.
static_assert(std::size(kPrograms) == static_cast<size_t>(Renderer::Program::Count), "a source for each program");

// Quads drawn from the start get indices for this many at first; the buffer doubles when draws reach further.
constexpr size_t kFirstIndexedQuads = 256;

// Maps (0, 0) to the bottom-left corner (-1, -1) of clip space and (width, height) to (1, 1). With
// a width of 480, x = 240 gives 240 * 2 / 480 - 1 = 0, the middle. The caller must not pass zero.
std::array<float, 16> ortho(float width, float height) {
    std::array<float, 16> m{};
    m[0] = 2.0f / width;
    m[5] = 2.0f / height;
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = -1.0f;
    m[15] = 1.0f;
    return m;
}

// Column-major product a * b.
std::array<float, 16> multiply(const std::array<float, 16>& a, const std::array<float, 16>& b) {
    // The result applies b first and then a. Row r of column c sits at c * 4 + r, so the
    // translation is in elements 12 and 13.
    std::array<float, 16> m{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[col * 4 + k];
            m[col * 4 + row] = sum;
        }
    return m;
}

} // namespace

Renderer* Renderer::current() {
    return gCurrent;
}

std::unique_ptr<Renderer> Renderer::create(GLContext& context, const std::string& programFolder) {
    assert(!gCurrent && "one renderer at a time");
    if (gCurrent) return nullptr;
    // GL calls start in init, so the context has to be current before it.
    if (!context.makeCurrent()) return nullptr;
    std::unique_ptr<Renderer> renderer(new Renderer(context));
    if (!renderer->init(programFolder)) return nullptr;
    // Published only after init has succeeded, so a renderer that failed to start is never seen
    // through current() and its destructor leaves the global hooks alone.
    gCurrent = renderer.get();
    Texture2D::setBackend(renderer.get());
    CustomDraw::setGLDrawer(drawCustom);
    return renderer;
}

Renderer::Renderer(GLContext& context) : context_(context), generation_(++gGenerations) {}

bool Renderer::init(const std::string& programFolder) {
    // Made before the first program() call, so that this program can come from the cache too.
    if (!programFolder.empty()) binaries_ = std::make_unique<ProgramBinaryCache>(context_, programFolder);
    // The one program every frame needs; the others are built when something first draws with them.
    if (!program(Program::TextureColor).handle()) return false;
    LM_GL(glEnable(GL_BLEND));
    LM_GL(glDisable(GL_DEPTH_TEST));
    LM_GL(glDisable(GL_CULL_FACE));
    LM_GL(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    LM_GL(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    LM_GL(glUseProgram(0));
    // A rasteriser on the CPU runs every branch of the several-texture program for every pixel, which costs more
    // than the draw calls it saves: there one texture a call.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string name = renderer ? renderer : "";
    // With one texture per batch, startQuad flushes at each change of texture and flush stays with
    // the one-texture program.
    for (const char* software : {"llvmpipe", "softpipe", "swrast"})
        if (name.find(software) != std::string::npos) maxBatchTextures_ = 1;
    // Sized once and not resized afterwards, because cursor_ and texturedEnd_ point into it.
    // startQuad moves texturedEnd_ to the end of the buffer, and flush sets both back to the
    // start.
    vertices_.resize(kMaxQuads * 4);
    cursor_ = texturedEnd_ = vertices_.data();
    // Starts out aimed at the whole frame, so the target is usable before the first beginFrame.
    target_.framebuffer = context_.frameFramebuffer();
    target_.viewport = {0, 0, context_.width(), context_.height()};
    target_.projection = ortho(static_cast<float>(context_.width()), static_cast<float>(context_.height()));
    return true;
}

Renderer::~Renderer() {
    if (gCurrent == this) {
        gCurrent = nullptr;
        CustomDraw::setGLDrawer({});
    }
    if (Texture2D::getBackend() == this) Texture2D::setBackend(nullptr);
    bool current = context_.makeCurrent();
    // Textures outlive the renderer: they forget their GL names and upload again under a later one.
    for (Texture2D* texture : uploaded_) {
        // The name is forgotten even when the context cannot be made current; otherwise the
        // texture would carry a number that a later renderer may use for something else.
        GLuint handle = texture->getHandle();
        if (current && handle) glDeleteTextures(1, &handle);
        texture->setHandle(0, 0);
    }
    if (current) {
        if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
        if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
        if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    }
}

const GLProgram& Renderer::program(Program which) {
    const auto slot = static_cast<size_t>(which);
    if (programs_[slot]) return *programs_[slot];
    // The slot is filled before the build, so a program that fails is not built again on each
    // draw. Callers have to test handle() for 0.
    programs_[slot] = std::make_unique<GLProgram>();
    GLProgram& p = *programs_[slot];
    // A failed build is logged once and leaves handle 0.
    if (!p.build(kPrograms[slot].name, kPrograms[slot].vertex, kPrograms[slot].fragment, binaries_.get())) return p;
    if (which == Program::TextureColor || which == Program::TexturesColor) {
        // Texture unit k feeds u_texture<k>; uniforms live in the program, so once is enough.
        LM_GL(glUseProgram(p.handle()));
        // Recorded because this call goes round useProgram, which would otherwise compare against
        // the program bound before.
        boundProgram_ = p.handle();
        for (int unit = 0; unit < kMaxBatchTextures; ++unit) {
            std::string name = "u_texture" + std::to_string(unit);
            // The one-texture program has u_texture0 alone; for the other names the location is
            // negative and the unit is skipped.
            int location = p.uniformLocation(name.c_str());
            if (location >= 0) LM_GL(glUniform1i(location, unit));
        }
    }
    return p;
}

void Renderer::bindForUpload(unsigned int handle) {
    // The upload goes to the active unit's texture: unit 0 may hold this one already while another unit is active.
    activateTextureUnit(0);
    bindTextureUnit(0, handle);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete. GL ES 2.0 also requires clamped edges for sides that are not powers of two.
    LM_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
    LM_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
    LM_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
    LM_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
}

// Stands in for the texture of quads that have none, so they pass through the same batches and
// shaders as textured ones. It is made on first use; 0 means it could not be, and the next call
// tries again.
unsigned int Renderer::whiteTexture() {
    if (whiteTexture_) return whiteTexture_;
    const uint8_t white[4] = {255, 255, 255, 255};
    GLuint handle = 0;
    LM_GL(glGenTextures(1, &handle));
    if (!handle) return 0;
    // Sampled as every other texture is; each tap reads the one texel, so white times a colour is that colour.
    bindForUpload(handle);
    LM_GL(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white));
    whiteTexture_ = handle;
    return handle;
}

// Needs the index buffer bound, since it fills whatever is bound, so flush calls it after
// bindBatchBuffers.
void Renderer::coverIndices(size_t quads) {
    if (quads <= indexedQuads_) return;
    // Growing by doubling keeps rebuilds rare: with 256 quads covered, a request for 300 builds
    // 512, or kMaxQuads if that is smaller. A request must not exceed kMaxQuads.
    size_t count = std::min(kMaxQuads, std::max({quads, indexedQuads_ * 2, kFirstIndexedQuads}));
    std::vector<uint16_t> indices(count * 6);
    for (size_t q = 0; q < count; ++q) {
        // Indices have 16 bits, so the last vertex, 4 * count - 1, must not pass 65535. That
        // allows at most 16384 quads and is a limit on kMaxQuads.
        auto base = static_cast<uint16_t>(q * 4);
        // Two triangles share the edge from bottom-right to top-left. Quad 1 gets 4, 5, 6 and 5,
        // 7, 6.
        const uint16_t quad[6] = {
            base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 1), uint16_t(base + 3), uint16_t(base + 2)};
        std::copy(quad, quad + 6, &indices[q * 6]);
    }
    LM_GL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                       indices.data(), GL_STATIC_DRAW));
    indexedQuads_ = count;
}

void Renderer::setProjection(const Size& points) {
    target_.projection = ortho(points.width > 0 ? points.width : 1, points.height > 0 ? points.height : 1);
}

void Renderer::beginFrame(const Size& designSize, const Rect& viewport, const Color4F& clearColor) {
    // Quads left over from before belong to the old target and must be drawn before it changes.
    flush();
    target_.framebuffer = context_.frameFramebuffer();
    if (viewport.isEmpty())
        target_.viewport = {0, 0, context_.width(), context_.height()};
    else
        target_.viewport = {static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
                            static_cast<int>(viewport.size.width + 0.5f),
                            static_cast<int>(viewport.size.height + 0.5f)};
    // Runs after the flush, since flush draws with the projection in target_.
    setProjection(designSize);
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer));
    // The clear covers the whole frame, bars outside the viewport included.
    clear(clearColor);
    // glClear does not heed the viewport, so setting it after the clear costs nothing. Sizes were
    // rounded to the nearest pixel, 719.6 to 720, while origins lose their fraction.
    LM_GL(glViewport(target_.viewport[0], target_.viewport[1], target_.viewport[2], target_.viewport[3]));
}

void Renderer::endFrame() {
    // Comes before the count is taken, so the last batch is part of this frame's number.
    flush();
    drawCallsLastFrame_ = drawCalls_;
    drawCalls_ = 0;
}

void Renderer::setTarget(unsigned int framebuffer, int widthPixels, int heightPixels, const Size& points) {
    // Quads already queued were meant for the old framebuffer and projection, so they go out
    // before either is replaced.
    flush();
    target_.framebuffer = framebuffer;
    target_.viewport = {0, 0, widthPixels, heightPixels};
    setProjection(points);
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer));
    LM_GL(glViewport(0, 0, widthPixels, heightPixels));
}

void Renderer::restoreTarget(const Target& target) {
    // Has to precede the assignment, because flush reads the projection from target_.
    flush();
    target_ = target;
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer));
    LM_GL(glViewport(target.viewport[0], target.viewport[1], target.viewport[2], target.viewport[3]));
}

void Renderer::clear(const Color4F& color) {
    // Without this, quads queued before the clear would be drawn after it and show on top.
    flush();
    LM_GL(glClearColor(color.r, color.g, color.b, color.a));
    LM_GL(glClear(GL_COLOR_BUFFER_BIT));
}

// Returns the texture unit the quad has to name in its vertices, or -1 when there is no texture to
// draw with; in that case the batch is left open as it was.
int Renderer::startQuad(Texture2D* texture, const BlendFunc& blend) {
    // Resolved before anything about the batch is read, because textureHandle may flush and empty
    // it.
    unsigned int handle = !texture                 ? whiteTexture()
                          : texture->needsUpload() ? textureHandle(texture)
                                                   : texture->getHandle();
    if (!handle) return -1;
    const size_t queued = queuedQuads();
    // The blend applies to a whole draw call, so a different one ends the batch. An empty queue
    // simply takes on the new blend below.
    if (queued > 0 && (blend != batchBlend_ || queued >= kMaxQuads)) flush();
    int unit = 0;
    // With textures A and B in the batch, a quad using B gets unit 1 and one using C stops at unit
    // 2, the next free one.
    while (unit < batchTextureCount_ && batchTextures_[static_cast<size_t>(unit)] != handle)
        ++unit;
    // No match and no free unit. The flush sets the count to 0, so unit 0 is then claimed as new
    // by the next test.
    if (unit == maxBatchTextures_) {
        flush();
        unit = 0;
    }
    if (unit == batchTextureCount_) {
        batchTextures_[static_cast<size_t>(unit)] = handle;
        // Borrowed, and null for the white texture. flush clears the entries, so no pointer
        // outlives its batch.
        batchTextureObjects_[static_cast<size_t>(unit)] = texture;
        ++batchTextureCount_;
    }
    lastUnit_ = unit;
    batchBlend_ = blend;
    texturedEnd_ = vertices_.data() + 4 * kMaxQuads;
    return unit;
}

void Renderer::bindBatchBuffers() {
    if (buffersBound_) return;
    // Only the vertex buffer gets storage here, of fixed size; coverIndices gives the index buffer
    // its contents.
    if (!vertexBuffer_) {
        LM_GL(glGenBuffers(1, &vertexBuffer_));
        LM_GL(glGenBuffers(1, &indexBuffer_));
        LM_GL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_));
        LM_GL(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(QuadVertex)), nullptr,
                           GL_STREAM_DRAW));
    }
    // Has to come before the attribute pointers: each one remembers the array buffer bound when it
    // is set, and its last argument is an offset into that buffer.
    LM_GL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_));
    LM_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_));
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    // Every attribute stays on; a program that does not read one just ignores it.
    LM_GL(glEnableVertexAttribArray(GLProgram::kPosition));
    LM_GL(glVertexAttribPointer(GLProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(QuadVertex, x))));
    LM_GL(glEnableVertexAttribArray(GLProgram::kTexCoord));
    LM_GL(glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(QuadVertex, u))));
    LM_GL(glEnableVertexAttribArray(GLProgram::kColor));
    // Normalised, so a channel byte of 0 to 255 reaches the shader as 0 to 1.
    LM_GL(glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<const void*>(offsetof(QuadVertex, color))));
    LM_GL(glEnableVertexAttribArray(GLProgram::kTextureIndex));
    LM_GL(glVertexAttribPointer(GLProgram::kTextureIndex, 1, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(QuadVertex, textureIndex))));
    buffersBound_ = true;
}

void Renderer::flush() {
    const size_t quads = queuedQuads();
    if (quads == 0) return;
    // With a single texture each quad names unit 0, so the simpler shader gives the same picture
    // without the branches.
    const Program which = batchTextureCount_ > 1 ? Program::TexturesColor : Program::TextureColor;
    const GLProgram& p = program(which);
    // When the program could not be built the quads are dropped, yet the queue is still emptied
    // below, so drawing goes on.
    if (p.handle()) {
        // First of the state calls, because it is the one that makes the record of GL state valid
        // again after forgetState.
        useProgram(p);
        const auto slot = static_cast<size_t>(which);
        // Uniforms belong to a program, so each slot remembers the projection it was last given.
        // Switching between programs under one projection uploads nothing.
        if (!programProjectionSet_[slot] || programProjection_[slot] != target_.projection) {
            LM_GL(glUniformMatrix4fv(p.mvpLocation(), 1, GL_FALSE, target_.projection.data()));
            programProjection_[slot] = target_.projection;
            programProjectionSet_[slot] = true;
        }
        setBlend(batchBlend_);
        for (int unit = 0; unit < batchTextureCount_; ++unit)
            bindTextureUnit(unit, batchTextures_[static_cast<size_t>(unit)]);
        bindBatchBuffers();
        // Written on after what earlier draws use; a full buffer is orphaned, so no draw waits for another.
        if (streamedQuads_ + quads > kMaxQuads) {
            // The attribute pointers stay valid, since they name the buffer and an offset and not
            // its storage.
            LM_GL(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(QuadVertex)), nullptr,
                               GL_STREAM_DRAW));
            streamedQuads_ = 0;
        }
        // Counts from the start of the buffer and not from this batch. With 100 quads already
        // streamed, 20 more need indices for 120, their vertices start at number 400, and the draw
        // starts at index 600.
        coverIndices(streamedQuads_ + quads);
        LM_GL(glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(streamedQuads_ * 4 * sizeof(QuadVertex)),
                              static_cast<GLsizeiptr>(quads * 4 * sizeof(QuadVertex)), vertices_.data()));
        // Quad q's indices name vertices 4q..4q+3: starting at the right index needs no other offset.
        LM_GL(glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(streamedQuads_ * 6 * sizeof(uint16_t))));
        streamedQuads_ += quads;
        ++drawCalls_;
    }
    // From here on the vertex memory is free for the next batch; GL has its own copy of what was
    // drawn.
    cursor_ = texturedEnd_ = vertices_.data();
    std::fill_n(batchTextureObjects_.begin(), batchTextureCount_, nullptr);
    batchTextureCount_ = 0;
    lastUnit_ = 0;
}

void Renderer::beginCustomDraw(const AffineTransform& t, std::array<float, 16>& mvp) {
    flush();
    // With no buffer bound, the pointers a custom node hands to GL are read as memory addresses;
    // otherwise they would be taken as offsets into the batch buffers.
    LM_GL(glBindBuffer(GL_ARRAY_BUFFER, 0));
    LM_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    // These two arrays still point into the batch's vertex buffer, so they are switched off.
    // Position and texture coordinates stay enabled, and the node has to point them at its own
    // data.
    LM_GL(glDisableVertexAttribArray(GLProgram::kColor));
    LM_GL(glDisableVertexAttribArray(GLProgram::kTextureIndex));
    // The 2D transform written out by columns, giving x' = a * x + c * y + tx and y' = b * x + d *
    // y + ty. Multiplied by the projection, it takes points of the node straight to clip space.
    std::array<float, 16> model{t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
    mvp = multiply(target_.projection, model);
    // The node sets what it needs; the batcher sets its own state again next time.
    forgetState();
}

void Renderer::forgetState() {
    stateKnown_ = false;
    buffersBound_ = false;
    // Custom code may have set the matrix in a program the batcher shares, so the remembered
    // projections no longer count.
    programProjectionSet_.fill(false);
}

unsigned int Renderer::textureHandle(Texture2D* texture) {
    if (!texture) return 0;
    if (!texture->needsUpload()) return texture->getHandle();
    int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    if (w <= 0 || h <= 0) return 0;
    GLuint handle = texture->getHandle();
    // Quads queued with the old pixels are drawn with them; a first upload leaves the batch as it is.
    if (handle) {
        // After a flush the batch has no textures, which also ends this loop.
        for (int unit = 0; unit < batchTextureCount_; ++unit)
            if (batchTextures_[static_cast<size_t>(unit)] == handle) flush();
    }
    if (!handle) LM_GL(glGenTextures(1, &handle));
    const auto& pixels = texture->getPixels();
    // When there are fewer bytes than the size calls for, GL gets null and only allocates storage,
    // so nothing is read past the end of the pixels.
    bool hasPixels = pixels.size() >= static_cast<size_t>(w) * h * 4;
    bindForUpload(handle);
    LM_GL(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       hasPixels ? pixels.data() : nullptr));
    texture->setHandle(handle, texture->getVersion());
    // Borrowed pointers: textureDestroyed takes a texture out again, and the destructor resets
    // those that remain.
    uploaded_.insert(texture);
    // The GL copy is the one drawn from; a file texture reads its file again when it has to.
    texture->releasePixelsIfReloadable();
    return handle;
}

void Renderer::useProgram(const GLProgram& p) {
    if (stateKnown_ && boundProgram_ == p.handle()) return;
    LM_GL(glUseProgram(p.handle()));
    boundProgram_ = p.handle();
    // After forgetState the remembered values may be wrong, so they are filled with ~0, which
    // matches no real unit or blend factor. The next calls then reach GL instead of being skipped.
    if (!stateKnown_) {
        boundTextures_.fill(~0u);
        activeUnit_ = ~0u;
        boundBlend_ = {~0u, ~0u};
        stateKnown_ = true;
    }
}

void Renderer::setBlend(const BlendFunc& blend) {
    if (stateKnown_ && blend == boundBlend_) return;
    LM_GL(glBlendFunc(blend.src, blend.dst));
    boundBlend_ = blend;
}

void Renderer::setMaxBatchTextures(int count) {
    assert(count >= 1 && count <= kMaxBatchTextures && "textures a draw call: 1 to kMaxBatchTextures");
    // Drawn out before the limit changes, because startQuad tests for equality: with three
    // textures in the batch and a new limit of two, its search could run past the limit.
    flush();
    // Keeps the value in range in builds where the assert is compiled out.
    maxBatchTextures_ = std::clamp(count, 1, kMaxBatchTextures);
}

void Renderer::bindTexture(unsigned int handle) {
    bindTextureUnit(0, handle);
}

void Renderer::activateTextureUnit(int unit) {
    if (stateKnown_ && activeUnit_ == static_cast<unsigned int>(unit)) return;
    LM_GL(glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit)));
    activeUnit_ = static_cast<unsigned int>(unit);
}

void Renderer::bindTextureUnit(int unit, unsigned int handle) {
    auto u = static_cast<size_t>(unit);
    if (stateKnown_ && boundTextures_[u] == handle) return;
    // glBindTexture acts on the active unit, so the unit has to be selected first.
    activateTextureUnit(unit);
    LM_GL(glBindTexture(GL_TEXTURE_2D, handle));
    // Not noted while the state is unknown: useProgram wipes the record before it counts again.
    if (stateKnown_) boundTextures_[u] = handle;
}

bool Renderer::readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    // Queued quads are part of the picture and must be in the framebuffer before it is read.
    flush();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    // Clears older errors, so that the test after glReadPixels speaks for that call alone. The
    // limit of 8 ends the loop even if errors keep coming.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // Resized only after a successful read, so on failure the caller's buffer is unchanged.
    rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL returns the bottom row first, and this turns the rows top-down: with a height of 3, row 0
    // is copied from row 2.
    for (int r = 0; r < height; ++r)
        std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - r) * row], row, &rgba[static_cast<size_t>(r) * row]);
    return true;
}

Image* Renderer::captureFrame() {
    Target saved = target_;
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, context_.frameFramebuffer()));
    std::vector<uint8_t> rgba;
    bool ok = readPixels(0, 0, context_.width(), context_.height(), rgba);
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, saved.framebuffer));
    if (!ok) {
        log("RENDER: [frame] cannot read the frame's pixels");
        return nullptr;
    }
    // The window shows no alpha: the picture is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    auto* image = new Image();
    if (!image->initWithRawData(rgba.data(), context_.width(), context_.height(), true)) {
        image->release();
        return nullptr;
    }
    // Unlike RenderTexture::newImage, the caller gets no reference of its own and must retain the
    // image to keep it.
    image->autorelease();
    return image;
}

void Renderer::textureDestroyed(Texture2D& texture) {
    // Done even for a texture without a handle, since the set must not keep a pointer to a
    // destroyed object.
    uploaded_.erase(&texture);
    GLuint handle = texture.getHandle();
    if (!handle) return;
    bool queued = false;
    for (int unit = 0; unit < batchTextureCount_; ++unit)
        queued = queued || batchTextures_[static_cast<size_t>(unit)] == handle;
    // Queued quads still need the name, so they are drawn before it is deleted.
    if (queued && queuedQuads() > 0) flush();
    // GL may hand the name out again: no unit may be taken for bound to it.
    for (unsigned int& bound : boundTextures_)
        if (bound == handle) bound = ~0u;
    if (context_.makeCurrent()) glDeleteTextures(1, &handle);
}

} // namespace engine
