/*
 * Draws a textured triangle strip through CustomDraw with no renderer and reads back what was
 * recorded. Draw calls and records are static and shared by all CustomDraw objects, so resetFrame
 * has to run before the test to give exact counts, and it runs again at the end to show that it
 * clears both.
 */
#include "engine/nodes/CustomDraw.h"
#include "engine/nodes/ShaderCache.h"
#include "engine/nodes/ShaderProgram.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(CustomDraw, WithoutARendererDrawsAreRecordedAndCounted) {
    CustomDraw::resetFrame();
    ShaderProgram* program = ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureUColor);
    int color = program->getUniformLocationForName("u_color");
    const float vertices[] = {0, 0, 10, 5, 10, -5, 20, 0, 30, 3};
    const float coords[] = {0, 0.5f, 0.25f, 1, 0.25f, 0, 0.75f, 0.5f, 1, 1};
    // Nothing is reset between the two rounds, so their draws add up to 2.
    for (int frame = 0; frame < 2; ++frame) {
        CustomDraw draw(nullptr, AffineTransform::translation(5, 6));
        draw.useProgram(program);
        draw.enableVertexAttribs(kVertexAttribFlagPosition | kVertexAttribFlagTexCoords);
        draw.setUniform4f(color, 1, 0.5f, 0, 1);
        draw.vertexAttribPointer(kVertexAttribPosition, 2, vertices);
        draw.vertexAttribPointer(kVertexAttribTexCoords, 2, coords);
        draw.drawTriangleStrip(0, 4);
    }
    EXPECT_EQ(CustomDraw::getDrawCalls(), 2u);
    ASSERT_EQ(CustomDraw::recordedDraws().size(), 2u);
    // A reference into the static list, valid only until the resetFrame below.
    const RecordedDraw& d = CustomDraw::recordedDraws().back();
    EXPECT_EQ(d.program, ShaderCache::kPositionTextureUColor);
    EXPECT_EQ(d.count, 4);
    // Four vertices of two floats make 8 values; the fifth point in the arrays lies past the count
    // and must not be recorded.
    EXPECT_EQ(d.positions, std::vector<float>(vertices, vertices + 8));
    EXPECT_EQ(d.texCoords, std::vector<float>(coords, coords + 8));
    EXPECT_EQ(d.uniforms4f.at(color), (std::array<float, 4>{1, 0.5f, 0, 1}));
    EXPECT_EQ(d.nodeToWorld.tx, 5);

    CustomDraw::resetFrame();
    EXPECT_EQ(CustomDraw::getDrawCalls(), 0u);
    EXPECT_TRUE(CustomDraw::recordedDraws().empty());
}

} // namespace
