/*
 * Turns nodes into renderer work in two ways. Sprites, colour layers and particles become quads
 * handed to the renderer with a texture and blend function. Custom drawing instead issues GL calls
 * itself, after beginCustomDraw() has supplied the matrix, and reports its draw call to the
 * renderer.
 */
#include "engine/render/NodeQuads.h"

#include "engine/base/Log.h"
#include "engine/nodes/CustomDraw.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ShaderCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLCheck.h"
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

void drawSprite(Renderer& renderer, const Sprite& sprite, const AffineTransform& nodeToWorld) {
    const QuadUV* uv = sprite.getQuadUV();
    // Without texture coordinates there is no frame to show, so the sprite is skipped before a
    // quad is allocated.
    if (!uv) return;
    QuadVertex* v = renderer.allocateQuad(sprite.getTexture(), sprite.getBlendFunc());
    if (v) writeTexturedQuad(v, nodeToWorld, sprite.getDrawRect(), *uv, sprite.getVertexColor());
}

void drawLayerColor(Renderer& renderer, const LayerColor& layer, const AffineTransform& nodeToWorld) {
    const Size& size = layer.getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    Color4B color(layer.getDisplayedColor(), layer.getDisplayedOpacity());
    // At opacity 255, multiplying by alpha changes nothing, so the two blend functions agree. At
    // 254 they differ, and the layer keeps its own.
    BlendFunc blend = layer.getBlendFunc();
    // Opaque, straight alpha blends pixel for pixel as premultiplied alpha does: so it joins the sprites' batch.
    if (color.a == 255 && blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) blend = BlendFunc::ALPHA_PREMULTIPLIED;
    renderer.drawQuad(nullptr, blend,
                      makeColorQuad(nodeToWorld, Rect(0, 0, size.width, size.height), color, color, color, color));
}

void drawParticles(Renderer& renderer, const ParticleSystem& system, const AffineTransform& nodeToWorld) {
    if (system.getParticles().empty()) return;
    // Without a texture every particle is a square in its colour.
    Texture2D* texture = system.getTexture();
    bool premultiplied = texture && texture->hasPremultipliedAlpha();
    BlendFunc blend = system.getBlendFunc();
    // A premultiplied picture already carries its alpha: scaling by it again would darken the edges.
    if (premultiplied && blend.src == BlendFunc::kSrcAlpha) blend.src = BlendFunc::kOne;
    // The area spans the whole texture, so each particle shows the full picture.
    TextureArea area;
    if (texture) area.textureSizeInPixels = texture->getContentSizeInPixels();
    area.rectInPixels = Rect(Point(), area.textureSizeInPixels);
    // Untextured squares sample the renderer's white texture: any coordinates do.
    const QuadUV uv = texture ? makeQuadUV(area) : QuadUV();
    uint8_t opacity = system.getDisplayedOpacity();
    for (const ParticleSystem::Particle& p : system.getParticles()) {
        // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Without the clamp, a colour
        // outside 0 to 1 would not fit the byte.
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        // Particle alpha times node opacity: 0.5 at opacity 128 gives about 0.251, stored as 64.
        // For a premultiplied texture the colour is scaled by it too, so a red of 1.0 also becomes
        // 64.
        float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * opacity / 255.0f;
        float k = premultiplied ? alpha : 1.0f;
        Color4B color(byte(p.color.r * k), byte(p.color.g * k), byte(p.color.b * k), byte(alpha));
        // A negative size counts as 0 and collapses the quad to a point instead of flipping it.
        float half = std::max(0.0f, p.size) / 2;
        Rect local(p.position.x - half, p.position.y - half, half * 2, half * 2);
        // allocateQuad() may answer null; only that particle is then left out.
        if (QuadVertex* v = renderer.allocateQuad(texture, blend)) writeTexturedQuad(v, nodeToWorld, local, uv, color);
    }
}

void drawCustom(Renderer& renderer, const CustomDrawCall& call) {
    if (!call.program || !call.positions || call.count <= 0) return;
    // The built-in program is the only one a node can ask for.
    if (call.program->getName() != ShaderCache::kPositionTextureUColor) {
        log("SHADER: [%s] no GL program for custom drawing", call.program->getName().c_str());
        return;
    }
    const GLProgram& program = renderer.program(Renderer::Program::TextureUniformColor);
    std::array<float, 16> mvp;
    // Fills mvp, so it has to run before the matrix is uploaded below.
    renderer.beginCustomDraw(call.nodeToWorld, mvp);
    renderer.useProgram(program);
    LM_GL(glUniformMatrix4fv(program.mvpLocation(), 1, GL_FALSE, mvp.data()));
    const auto& names = call.program->getUniforms();
    // Values and names pair up by index, and the shorter list ends the loop. Bit i of uniformsSet
    // marks value i as set: 5 (binary 101) uploads entries 0 and 2.
    for (size_t i = 0; i < call.uniforms4f.size() && i < names.size(); ++i) {
        if (!(call.uniformsSet & (1u << i))) continue;
        int location = program.uniformLocation(names[i].c_str());
        const auto& v = call.uniforms4f[i];
        // Uniforms the program does not use answer -1 and are skipped.
        if (location >= 0) LM_GL(glUniform4f(location, v[0], v[1], v[2], v[3]));
    }
    unsigned int handle = renderer.textureHandle(call.texture);
    renderer.bindTexture(handle);
    LM_GL(glUniform1i(program.textureLocation(), 0));
    // Texture coordinates need both the array and its flag; either one alone draws without them.
    bool textured = call.texCoords && (call.attribs & kVertexAttribFlagTexCoords);
    LM_GL(glEnableVertexAttribArray(GLProgram::kPosition));
    // Stride 0 means tightly packed values. GL keeps just the pointer and reads through it at
    // glDrawArrays, so the caller's arrays must live until then.
    LM_GL(glVertexAttribPointer(GLProgram::kPosition, call.positionComponents, GL_FLOAT, GL_FALSE, 0, call.positions));
    if (textured) {
        LM_GL(glEnableVertexAttribArray(GLProgram::kTexCoord));
        LM_GL(glVertexAttribPointer(GLProgram::kTexCoord, call.texCoordComponents, GL_FLOAT, GL_FALSE, 0,
                                    call.texCoords));
    } else {
        // An array left enabled by earlier drawing would be read through its old pointer;
        // disabled, the attribute has one constant value for all vertices.
        LM_GL(glDisableVertexAttribArray(GLProgram::kTexCoord));
    }
    LM_GL(glDrawArrays(GL_TRIANGLE_STRIP, call.first, call.count));
    renderer.countDrawCalls(1);
}

} // namespace engine
