#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/GLProgram.h"
#include "engine/textures/Texture2D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class GLContext;
class Image;
class ProgramBinaryCache;

/// One corner of a quad in world space (points), with texture coordinates and a premultiplied colour. The
/// renderer fills in which of its batch's textures the corner samples.
struct QuadVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4B color;
    float textureIndex = 0;
};

/// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

/// Draws quads through GL ES 2.0. Consecutive quads that share blend function go out in one draw call, with up to
/// kMaxBatchTextures textures (each vertex names its texture unit); a quad without a texture samples a 1 x 1 white
/// one the renderer owns, so it shows its vertex colours and joins the textured quads around it. Programs are built
/// when first used, the index buffer when first drawn from and grown as draws reach further. GL state is set
/// only when it changes; the vertex buffer is streamed (written on from where the last draw ended, orphaned when
/// full). Also the texture backend: it uploads textures when it first draws them. One renderer at a time,
/// engine thread only; its context must stay current while it draws.
class Renderer : public TextureBackend {
public:
    /// TexturesColor samples up to kMaxBatchTextures textures, picked per vertex; TextureColor one.
    enum class Program { TextureColor, TexturesColor, Color, TextureUniformColor, Count };
    /// Textures one draw call samples at most (the least number of texture units GL ES 2.0 guarantees).
    static constexpr int kMaxBatchTextures = 8;
    /// Quads one draw call takes at most: 4 vertices each, 16-bit indices.
    static constexpr size_t kMaxQuads = 8192;

    /// Framebuffer, viewport and projection in force; what a render texture saves and restores.
    struct Target {
        unsigned int framebuffer = 0;
        std::array<int, 4> viewport{};
        std::array<float, 16> projection{};
    };

    /// Null (logged) when the quad program cannot be built. Installs itself as current and as texture backend.
    /// With a folder, linked programs are kept there as driver binaries and later renderers link them from it
    /// without compiling (where the driver offers program binaries).
    static std::unique_ptr<Renderer> create(GLContext& context, const std::string& programFolder = {});
    /// The renderer in use, or null: then nothing is drawn (pure logic runs) and textures keep only their pixels.
    static Renderer* current();
    /// Counts the renderers created so far; GL objects made under one are not valid under a later one.
    unsigned long generation() const { return generation_; }
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    GLContext& context() { return context_; }

    /// Binds the frame's framebuffer and clears it; the design area is shown in the viewport (pixels from the
    /// bottom-left; an empty one means the whole frame).
    void beginFrame(const Size& designSize, const Rect& viewport, const Color4F& clear);
    /// Flushes and closes the frame's count of draw calls.
    void endFrame();
    /// Draw calls of the last finished frame (draws made between frames count for the next one).
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    int drawCallsSoFar() const { return drawCalls_; }
    /// Counts draw calls made outside the batcher (custom drawing).
    void countDrawCalls(int calls) { drawCalls_ += calls; }

    Target currentTarget() const { return target_; }
    /// Flushes, then draws into the framebuffer over width x height pixels showing `points` of the world.
    void setTarget(unsigned int framebuffer, int widthPixels, int heightPixels, const Size& points);
    void restoreTarget(const Target& target);
    /// Clears the framebuffer in force (flushes first).
    void clear(const Color4F& color);

    /// Textures a draw call may sample, 1 to kMaxBatchTextures: kMaxBatchTextures, or 1 on a software rasteriser.
    void setMaxBatchTextures(int count);
    int getMaxBatchTextures() const { return maxBatchTextures_; }
    /// Queues a quad; a null texture draws it in its vertex colours alone (through the white texture).
    void drawQuad(Texture2D* texture, const BlendFunc& blend, const Quad& quad) {
        int unit = batchUnit(texture, blend);
        if (unit < 0) return;
        QuadVertex* v = nextQuad();
        v[0] = quad.bl;
        v[1] = quad.br;
        v[2] = quad.tl;
        v[3] = quad.tr;
        setTextureIndex(v, unit);
    }
    /// Queues a quad that the caller writes in place: its corners (bl, br, tl, tr), valid until the next call
    /// into the renderer, with textureIndex filled in. Null when the texture cannot be drawn.
    QuadVertex* allocateQuad(Texture2D* texture, const BlendFunc& blend) {
        int unit = batchUnit(texture, blend);
        if (unit < 0) return nullptr;
        QuadVertex* v = nextQuad();
        setTextureIndex(v, unit);
        return v;
    }
    void flush();

    /// For nodes that draw themselves: flushes, leaves no buffer bound (client-side arrays work) and forgets the
    /// GL state it cached, so the node may set any state. The matrix is the projection times the node's transform.
    void beginCustomDraw(const AffineTransform& nodeToWorld, std::array<float, 16>& mvp);
    /// Built on first use; one that does not build (logged once) has handle 0, and the batcher draws nothing with it.
    const GLProgram& program(Program which);
    /// The GL name of the texture, uploading its pixels first when needed; 0 when it has none.
    unsigned int textureHandle(Texture2D* texture);
    void useProgram(const GLProgram& program);
    void setBlend(const BlendFunc& blend);
    /// Binds to texture unit 0.
    void bindTexture(unsigned int handle);

    /// Reads a rectangle of the framebuffer in force as RGBA rows, top row first (flushes first).
    bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba);
    /// The whole frame's framebuffer as an opaque image; autoreleased, null on failure.
    Image* captureFrame();

    void textureDestroyed(Texture2D& texture) override;

private:
    explicit Renderer(GLContext& context);
    bool init(const std::string& programFolder);
    void setProjection(const Size& points);
    /// The texture unit (index in the batch) a quad of this texture and blend takes, after any flush it needs;
    /// -1 when the texture cannot be drawn. Inline for the common case: a texture the batch samples already, in
    /// the batch's blend, with room left.
    int batchUnit(Texture2D* texture, const BlendFunc& blend) {
        if (cursor_ < texturedEnd_ && blend == batchBlend_) {
            int unit = lastUnit_;
            if (batchTextureObjects_[static_cast<size_t>(unit)] != texture) {
                unit = 0;
                while (unit < batchTextureCount_ && batchTextureObjects_[static_cast<size_t>(unit)] != texture)
                    ++unit;
            }
            // Null past the batch's textures: a match is one of them, a null one the white texture.
            if (unit < batchTextureCount_ && (!texture || !texture->needsUpload())) {
                lastUnit_ = unit;
                return unit;
            }
        }
        return startQuad(texture, blend);
    }
    /// batchUnit's general case: starts or cuts a batch, uploads or adds a texture.
    int startQuad(Texture2D* texture, const BlendFunc& blend);
    QuadVertex* nextQuad() {
        QuadVertex* v = cursor_;
        cursor_ += 4;
        return v;
    }
    size_t queuedQuads() const { return static_cast<size_t>(cursor_ - vertices_.data()) / 4; }
    static void setTextureIndex(QuadVertex* v, int unit) {
        const auto index = static_cast<float>(unit);
        v[0].textureIndex = v[1].textureIndex = v[2].textureIndex = v[3].textureIndex = index;
    }
    void activateTextureUnit(int unit);
    void bindTextureUnit(int unit, unsigned int handle);
    /// Binds the texture on unit 0, made active, with the sampler settings every texture has, for an upload.
    void bindForUpload(unsigned int handle);
    /// Binds the batcher's buffers and sets its attribute pointers, unless they are in force already.
    void bindBatchBuffers();
    /// Forgets every piece of GL state cached (after custom drawing, which sets what it likes).
    void forgetState();
    /// The white texture that quads without one sample, made on first use; 0 when GL cannot make it.
    unsigned int whiteTexture();
    /// Makes the index buffer cover at least `quads` quads (the buffers must be bound).
    void coverIndices(size_t quads);

    GLContext& context_;
    std::array<std::unique_ptr<GLProgram>, static_cast<size_t>(Program::Count)> programs_;
    std::unique_ptr<ProgramBinaryCache> binaries_;
    unsigned int vertexBuffer_ = 0, indexBuffer_ = 0;
    // Quads the index buffer has indices for.
    size_t indexedQuads_ = 0;
    unsigned int whiteTexture_ = 0;
    // Room for one draw call's quads; the ones before cursor_ are queued. While a batch is open and has room,
    // texturedEnd_ is the end of the room, else the start, so drawQuad's quick test is one comparison.
    std::vector<QuadVertex> vertices_;
    QuadVertex* cursor_ = nullptr;
    QuadVertex* texturedEnd_ = nullptr;
    int lastUnit_ = 0;
    // Quads of the vertex buffer already drawn from since it was last orphaned.
    size_t streamedQuads_ = 0;
    // Batch key of the queued quads: program and blend, and the textures they sample (unit = index).
    std::array<unsigned int, kMaxBatchTextures> batchTextures_{};
    // The same textures as objects (null past batchTextureCount_, and for the white texture), for drawQuad's quick
    // match.
    std::array<const Texture2D*, kMaxBatchTextures> batchTextureObjects_{};
    int batchTextureCount_ = 0;
    int maxBatchTextures_ = kMaxBatchTextures;
    BlendFunc batchBlend_;
    // GL state last set; all of it forgotten after custom drawing.
    unsigned int boundProgram_ = ~0u;
    std::array<unsigned int, kMaxBatchTextures> boundTextures_{};
    unsigned int activeUnit_ = ~0u;
    BlendFunc boundBlend_{~0u, ~0u};
    bool stateKnown_ = false;
    bool buffersBound_ = false;
    // The projection last given to each program.
    std::array<std::array<float, 16>, static_cast<size_t>(Program::Count)> programProjection_{};
    std::array<bool, static_cast<size_t>(Program::Count)> programProjectionSet_{};
    Target target_;
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
    unsigned long generation_ = 0;
    std::unordered_set<Texture2D*> uploaded_;
};

} // namespace engine
