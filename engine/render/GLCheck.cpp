/*
 * Drains GL's pending errors into the log, naming the call and source position handed in by the
 * LM_GL macros.
 */
#include "engine/render/GLCheck.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

const char* errorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "unknown GL error";
    }
}

} // namespace

// glGetError answers one recorded error and clears it, hence the loop. An error left by an earlier
// unchecked call is logged under this call's name.
bool checkGLError(const char* call, const char* file, int line) {
    bool clean = true;
    // A lost context keeps answering the same error; stop after a few.
    for (int i = 0; i < 8; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        log("GL: %s failed: %s (0x%04x) at %s:%d", call, errorName(error), error, file, line);
        clean = false;
    }
    return clean;
}

} // namespace engine
