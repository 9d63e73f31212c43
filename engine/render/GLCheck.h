#pragma once

namespace engine {

/// Logs every pending GL error with the call that raised it; answers false when there was one.
bool checkGLError(const char* call, const char* file, int line);

} // namespace engine

// Every GL call goes through LM_GL; in debug builds it reports the call's error in the log.
#ifndef NDEBUG
#define LM_GL(call)                                                                                                    \
    do {                                                                                                               \
        call;                                                                                                          \
        ::engine::checkGLError(#call, __FILE__, __LINE__);                                                             \
    } while (0)
#define LM_GL_CHECK(name) ::engine::checkGLError(name, __FILE__, __LINE__)
#else
#define LM_GL(call)                                                                                                    \
    do {                                                                                                               \
        call;                                                                                                          \
    } while (0)
#define LM_GL_CHECK(name) ((void)0)
#endif
