#include "engine/render/GLProgram.h"

#include "engine/base/Log.h"
#include "engine/render/GLCheck.h"

#include <GLES2/gl2.h>

#include <vector>

namespace engine {
namespace {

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

bool GLProgram::build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    name_ = name;
    GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = vertex ? compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    LM_GL(glAttachShader(program, vertex));
    LM_GL(glAttachShader(program, fragment));
    LM_GL(glBindAttribLocation(program, kPosition, "a_position"));
    LM_GL(glBindAttribLocation(program, kTexCoord, "a_texCoord"));
    LM_GL(glBindAttribLocation(program, kColor, "a_color"));
    LM_GL(glBindAttribLocation(program, kTextureIndex, "a_textureIndex"));
    LM_GL(glLinkProgram(program));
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
    if (program_) glDeleteProgram(program_);
    program_ = program;
    mvp_ = glGetUniformLocation(program, "u_MVPMatrix");
    texture_ = glGetUniformLocation(program, "u_texture");
    color_ = glGetUniformLocation(program, "u_color");
    return true;
}

int GLProgram::uniformLocation(const char* uniform) const {
    return program_ ? glGetUniformLocation(program_, uniform) : -1;
}

} // namespace engine
