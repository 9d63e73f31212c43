/*
 * Builds a GL program either from a cached binary or from source, and ends both ways in adopt(),
 * which swaps the program in and looks up the built-in uniforms. The cache is tried first; a miss
 * falls through to compiling and linking, whose result is then saved under the same hash. A
 * context must be current throughout.
 */
#include "engine/render/GLProgram.h"

#include "engine/base/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/ProgramBinaryCache.h"

#include <GLES2/gl2.h>

#include <iterator>
#include <vector>

namespace engine {
namespace {

// Bound before linking; the index is the location (GLProgram::Attribute).
const char* const kAttributeNames[] = {"a_position", "a_texCoord", "a_color", "a_textureIndex"};

GLuint compile(const std::string& name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    LM_GL_CHECK("glCreateShader");
    LM_GL(glShaderSource(shader, 1, &source, nullptr));
    LM_GL(glCompileShader(shader));
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminating zero; a driver reporting 0 still gets a
        // one-byte buffer, which logs as empty text.
        std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        log("SHADER: [%s] %s shader does not compile: %s", name.c_str(),
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLProgram::~GLProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GLProgram::build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                      ProgramBinaryCache* cache) {
    name_ = name;
    fromBinary_ = false;
    if (cache && !cache->enabled()) cache = nullptr;
    uint64_t sourceHash = 0;
    if (cache) {
        // Each hash seeds the next: vertex source, fragment source, then the attribute names in
        // order. The names count because their locations are fixed at link time, so reordering
        // them must not match an old binary.
        sourceHash = ProgramBinaryCache::hash(fragmentSource, ProgramBinaryCache::hash(vertexSource));
        for (const char* attribute : kAttributeNames)
            sourceHash = ProgramBinaryCache::hash(attribute, sourceHash);
        GLuint program = glCreateProgram();
        if (cache->load(name, sourceHash, program)) {
            adopt(program);
            fromBinary_ = true;
            return true;
        }
        glDeleteProgram(program);
    }
    GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = vertex ? compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    // Zero here covers both failures, as the fragment shader is not compiled when the vertex
    // shader failed.
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    LM_GL(glAttachShader(program, vertex));
    LM_GL(glAttachShader(program, fragment));
    // Bindings take effect at the next link, so this has to precede glLinkProgram.
    for (GLuint location = 0; location < std::size(kAttributeNames); ++location)
        LM_GL(glBindAttribLocation(program, location, kAttributeNames[location]));
    LM_GL(glLinkProgram(program));
    // Attached shaders are only marked for deletion here and disappear with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {0};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        log("SHADER: [%s] program does not link: %s", name.c_str(), text);
        glDeleteProgram(program);
        return false;
    }
    adopt(program);
    if (cache) cache->save(name, sourceHash, program);
    return true;
}

// The old program is deleted only now that a new one has linked, so a failed build() keeps the old
// handle and locations, though name_ already holds the new name.
void GLProgram::adopt(unsigned int program) {
    if (program_) glDeleteProgram(program_);
    program_ = program;
    mvp_ = glGetUniformLocation(program, "u_MVPMatrix");
    texture_ = glGetUniformLocation(program, "u_texture");
    color_ = glGetUniformLocation(program, "u_color");
}

int GLProgram::uniformLocation(const char* uniform) const {
    return program_ ? glGetUniformLocation(program_, uniform) : -1;
}

} // namespace engine
