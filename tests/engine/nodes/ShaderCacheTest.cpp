/*
 * Checks that the shader cache hands out its built-in program for textured, single-coloured
 * vertices with the expected uniforms and attributes, and null for an unknown key.
 */
#include "engine/nodes/ShaderCache.h"
#include "engine/nodes/ShaderProgram.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(ShaderCache, BuiltInProgramForTexturedVerticesTintedByOneColour) {
    ShaderProgram* program = ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureUColor);
    ASSERT_NE(program, nullptr);
    // Location 0 is valid, so the test is for at least 0; -1 stands for a name the program does
    // not have.
    EXPECT_GE(program->getUniformLocationForName("u_color"), 0);
    EXPECT_GE(program->getUniformLocationForName("u_texture"), 0);
    EXPECT_EQ(program->getUniformLocationForName("u_none"), -1);
    EXPECT_EQ(program->getAttributes(), (std::vector<std::string>{"a_position", "a_texCoord"}));
    EXPECT_EQ(ShaderCache::getInstance()->programForKey("unknown"), nullptr);
}

} // namespace
