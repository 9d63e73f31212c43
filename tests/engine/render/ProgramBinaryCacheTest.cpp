/*
 * Checks that a GL program can be loaded from a kept binary instead of being compiled, and that it
 * draws the same either way. Programs are built with a ProgramBinaryCache, directly or through a
 * Renderer given a folder; builtFromBinary() tells which way was taken, and pixels read back show
 * the result. The binary lies in the test's folder as the program's name plus .bin, so tests can
 * look for it or spoil it between two builds. They share one offscreen context and are skipped
 * where that context or the driver's support for binaries is lacking.
 */
#include "engine/render/ProgramBinaryCache.h"
#include "engine/base/Log.h"
#include "engine/render/EglOffscreenContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"
#include "engine/support/OffscreenContextTest.h"
#include "engine/support/TempDir.h"
#include "engine/textures/Texture2D.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kFrame = 32;

const char* kVertex = "attribute vec2 a_position;\n"
                      "void main() { gl_Position = vec4(a_position, 0.0, 1.0); }\n";
const char* kRedFragment = "precision mediump float;\nvoid main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }\n";
const char* kGreenFragment = "precision mediump float;\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n";

// One offscreen context for the suite; a fresh folder for each test.
class ProgramBinaryCacheTest : public engine_test::OffscreenContextTest<kFrame> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the bodies can use context_
        // without checking it.
        if (!context_) GTEST_SKIP() << "no EGL device for offscreen GL ES 2.0";
        ASSERT_TRUE(context_->makeCurrent());
        // Whether binaries can be kept depends on the driver, so a throwaway cache is asked first.
        ProgramBinaryCache probe(*context_, folder_);
        if (!probe.enabled()) GTEST_SKIP() << "the driver keeps no program binaries";
    }
    // The frame's centre pixel after a quad over the whole frame drawn with the program.
    static std::vector<unsigned char> centreDrawnWith(const GLProgram& program) {
        // Framebuffer, viewport and blending are set here and not assumed, because earlier draws
        // use the same context.
        glBindFramebuffer(GL_FRAMEBUFFER, context_->frameFramebuffer());
        glViewport(0, 0, kFrame, kFrame);
        glDisable(GL_BLEND);
        // Black is neither of the expected colours, so a draw that does nothing is noticed.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program.handle());
        // Corners in triangle strip order from -1 to 1, the whole of clip space; kVertex passes
        // them on unchanged.
        const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        // With no buffer bound, the pointer given below is an address in client memory; with one
        // bound it would be taken as an offset into that buffer. The array must therefore live
        // until glDrawArrays().
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // kVertex names no location for a_position, so this relies on the program having that
        // attribute at kPosition, also when it comes from a binary.
        glEnableVertexAttribArray(GLProgram::kPosition);
        glVertexAttribPointer(GLProgram::kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableVertexAttribArray(GLProgram::kPosition);
        glUseProgram(0);
        std::vector<unsigned char> pixel(4);
        glReadPixels(kFrame / 2, kFrame / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    std::string fileOf(const std::string& name) const { return folder_ + name + ".bin"; }

    engine_test::TempDir dir_;
    // Initialised from dir_, which therefore has to be declared before it.
    const std::string folder_ = dir_.path();
};

const std::vector<unsigned char> kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255};

// A frame of the renderer's two quad programs: a gradient sprite and a translucent colour quad over it.
std::vector<uint8_t> drawSampleFrame(Renderer& renderer, Texture2D* gradient) {
    TextureArea area;
    area.rectInPixels = Rect(0, 0, 8, 8);
    area.textureSizeInPixels = Size(8, 8);
    renderer.beginFrame(Size(kFrame, kFrame), Rect(), Color4F(0, 0, 0, 1));
    // The 8 by 8 texture is stretched over 21 by 17, and the second quad, without a texture, is
    // blended over part of it at alpha 128. That brings texture sampling, plain colour and
    // blending into the compared pixels.
    renderer.drawQuad(
        gradient, BlendFunc::ALPHA_PREMULTIPLIED,
        makeTexturedQuad(AffineTransform::translation(3, 5), Rect(0, 0, 21, 17), area, Color4B(255, 255, 255, 255)));
    renderer.drawQuad(
        nullptr, BlendFunc::ALPHA_PREMULTIPLIED,
        makeTexturedQuad(AffineTransform::translation(10, 2), Rect(0, 0, 15, 25), area, Color4B(40, 0, 60, 128)));
    renderer.endFrame();
    std::vector<uint8_t> pixels;
    renderer.readPixels(0, 0, kFrame, kFrame, pixels);
    return pixels;
}

TEST_F(ProgramBinaryCacheTest, AProgramLinkedOnceComesBackFromItsBinaryAndDrawsTheSamePixels) {
    std::vector<unsigned char> rgba(8 * 8 * 4);
    // Bytes follow i * 7 modulo 256, so byte 5 is 35, while every fourth byte, the alpha, is
    // raised to 255. The varied texels make a difference in sampling visible.
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<unsigned char>(i * 7 % 256 | (i % 4 == 3 ? 0xff : 0));
    auto* gradient = new Texture2D();
    gradient->initWithData(rgba.data(), 8, 8, true);

    std::vector<uint8_t> compiled, fromBinary, uncached;
    {
        auto renderer = Renderer::create(*context_, folder_);
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->program(Renderer::Program::TextureColor).builtFromBinary());
        EXPECT_FALSE(renderer->program(Renderer::Program::Color).builtFromBinary());
        compiled = drawSampleFrame(*renderer, gradient);
    }
    EXPECT_TRUE(std::filesystem::exists(fileOf("TextureColor")));
    EXPECT_TRUE(std::filesystem::exists(fileOf("Color")));
    {
        // A new renderer has built nothing yet, so these two programs can only come from the files
        // the first one has left.
        auto renderer = Renderer::create(*context_, folder_);
        ASSERT_TRUE(renderer);
        EXPECT_TRUE(renderer->program(Renderer::Program::TextureColor).builtFromBinary());
        EXPECT_TRUE(renderer->program(Renderer::Program::Color).builtFromBinary());
        // Not kept before: compiled now, and kept.
        EXPECT_FALSE(renderer->program(Renderer::Program::TextureUniformColor).builtFromBinary());
        fromBinary = drawSampleFrame(*renderer, gradient);
    }
    EXPECT_TRUE(std::filesystem::exists(fileOf("TextureUniformColor")));
    {
        // No folder: nothing kept, nothing read.
        auto renderer = Renderer::create(*context_);
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->program(Renderer::Program::TextureColor).builtFromBinary());
        uncached = drawSampleFrame(*renderer, gradient);
    }
    // Checked first, since empty results would also be equal to each other.
    ASSERT_EQ(compiled.size(), static_cast<size_t>(kFrame * kFrame * 4));
    EXPECT_EQ(fromBinary, compiled);
    EXPECT_EQ(uncached, compiled);
    gradient->release();
}

// A kept file that does not fit the sources or the driver, or is damaged, is ignored: the program is compiled from
// source, draws what the source says, and its binary is kept anew for the next build.
TEST_F(ProgramBinaryCacheTest, AKeptBinaryThatDoesNotFitIsCompiledAgainAndKeptAnew) {
    struct Case {
        const char* what;
        // Changes the kept bytes between the first and second build. The rows' lambdas capture
        // nothing, so they convert to this plain function pointer.
        void (*spoil)(std::string& bytes);
        const char* fragment;
        const std::vector<unsigned char>& pixel;
        // True where the file gets as far as the driver and is turned down there, which is logged.
        // In the other rows that message must not appear.
        bool refusedByDriver;
    };
    // The last row leaves the file whole and changes the fragment shader instead: a cache that
    // went by the name alone would draw red where green is expected.
    const Case cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }, kRedFragment, kRedPixel, false},
        {"empty", [](std::string& b) { b.clear(); }, kRedFragment, kRedPixel, false},
        {"not ours", [](std::string& b) { b.assign(b.size(), 'x'); }, kRedFragment, kRedPixel, false},
        // After the magic and the driver text's length: the renderer's name, as another driver would write it.
        {"another driver", [](std::string& b) { b[12] ^= 0x20; }, kRedFragment, kRedPixel, false},
        {"damaged binary", [](std::string& b) { b[b.size() - 3] ^= 0x5a; }, kRedFragment, kRedPixel, true},
        {"other sources", [](std::string&) {}, kGreenFragment, kGreenPixel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramBinaryCache cache(*context_, folder_);
        {
            // Built only to leave a whole file on disk for this row to spoil.
            GLProgram first;
            ASSERT_TRUE(first.build("Tint", kVertex, kRedFragment, &cache));
        }
        std::string bytes = engine_test::readFile(fileOf("Tint"));
        // The changes below index into the bytes, at b[12] and three from the end, so a missing or
        // tiny file has to stop the test here.
        ASSERT_GT(bytes.size(), 64u);
        c.spoil(bytes);
        dir_.write("Tint.bin", bytes);

        LogCapture log;
        GLProgram again;
        ASSERT_TRUE(again.build("Tint", kVertex, c.fragment, &cache));
        EXPECT_FALSE(again.builtFromBinary());
        EXPECT_EQ(centreDrawnWith(again), c.pixel);
        EXPECT_EQ(log.mentions("kept binary refused"), c.refusedByDriver);

        // The second build must have replaced the spoiled file; otherwise this one would be
        // compiled as well.
        GLProgram third;
        ASSERT_TRUE(third.build("Tint", kVertex, c.fragment, &cache));
        EXPECT_TRUE(third.builtFromBinary());
        EXPECT_EQ(centreDrawnWith(third), c.pixel);
        // Without the file, the next row's first build compiles again and writes a whole one under
        // the same name.
        std::filesystem::remove(fileOf("Tint"));
    }
}

TEST_F(ProgramBinaryCacheTest, AFolderThatCannotBeWrittenLeavesProgramsCompiledAndIsLoggedOnce) {
    // The folder's parent is a file.
    dir_.write("plain", "x");
    // A folder cannot be created below a plain file whatever rights the user has, while a mere
    // lack of write permission would not stop root.
    ProgramBinaryCache cache(*context_, folder_ + "plain/programs");
    LogCapture log;
    // Two names mean two binaries to keep and so two failures, of which one may be logged. Both
    // programs use the red shader.
    for (const char* name : {"Red", "Green"}) {
        GLProgram program;
        ASSERT_TRUE(program.build(name, kVertex, kRedFragment, &cache));
        EXPECT_FALSE(program.builtFromBinary());
        EXPECT_EQ(centreDrawnWith(program), kRedPixel);
    }
    int kept = 0, folder = 0;
    for (const std::string& line : log.lines()) {
        kept += line.find("cannot keep the program binary") != std::string::npos;
        folder += line.find("cannot create folder") != std::string::npos;
    }
    EXPECT_EQ(kept, 1);
    // A message about the folder may appear once or not at all; only a repeat is ruled out.
    EXPECT_LE(folder, 1);
    GLProgram later;
    // A name built before is compiled again, so the failed attempt to keep it has left nothing
    // that passes for a binary.
    ASSERT_TRUE(later.build("Red", kVertex, kRedFragment, &cache));
    EXPECT_FALSE(later.builtFromBinary());
}

} // namespace
