/*
 * Sets up GL ES 2.0 rendering with no window: one EGL display shared by the whole process, a
 * context for each object, and a framebuffer backed by an RGBA texture. create() goes from display
 * to context to makeCurrent() to the GL objects, in that order, because GL calls act on whichever
 * context is current. isAvailable() walks the first two steps with a throwaway context and
 * remembers the answer. The destructor undoes the steps in reverse but leaves the display running.
 */
#include "engine/render/EglOffscreenContext.h"

#include "engine/base/Log.h"
#include "engine/render/GLCheck.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>
#include <mutex>

namespace engine {
namespace {

// The display stays initialised for the life of the process: terminating it would end every context on it.
EGLDisplay sharedDisplay() {
    // The probe runs once and its failure is kept as well: display then stays EGL_NO_DISPLAY, and
    // later calls return that without trying again.
    static std::once_flag once;
    static EGLDisplay display = EGL_NO_DISPLAY;
    std::call_once(once, [] {
        // With no display, EGL answers its client extensions, or null when it cannot list them, so
        // the null test below has to come before strstr.
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!extensions || !getPlatformDisplay || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
            log("EGL: no surfaceless platform");
            return;
        }
        EGLDisplay candidate = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
            log("EGL: surfaceless display cannot be initialised (0x%04x)", eglGetError());
            return;
        }
        // Set only after eglInitialize succeeded, so callers get either a usable display or
        // EGL_NO_DISPLAY.
        display = candidate;
    });
    return display;
}

EGLContext createContext(EGLDisplay display) {
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with a count of 0. Both that and a failure end in a null config,
    // which is not yet an error: the context creation below decides.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
    // The bound API is state of the calling thread and decides which kind of context
    // eglCreateContext makes, so it is set before each creation.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return EGL_NO_CONTEXT;
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Without a config, Mesa takes a context of no config (EGL_KHR_no_config_context).
    return eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
}

} // namespace

bool EglOffscreenContext::isAvailable() {
    // -1 means not probed yet; afterwards it holds 0 or 1 for the rest of the process.
    static int available = -1;
    if (available < 0) {
        EGLDisplay display = sharedDisplay();
        EGLContext context = display == EGL_NO_DISPLAY ? EGL_NO_CONTEXT : createContext(display);
        available = context != EGL_NO_CONTEXT;
        // The probe context was never made current, so the caller's current context is left as it
        // was.
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    }
    return available == 1;
}

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create(int width, int height) {
    // The upper limit also bounds the memory: 8192 x 8192 pixels at 4 bytes each is 256 MiB.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        log("EGL: [offscreen] bad frame size %d x %d", width, height);
        return nullptr;
    }
    EGLDisplay display = sharedDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    EGLContext context = createContext(display);
    if (context == EGL_NO_CONTEXT) {
        log("EGL: [offscreen] no GL ES 2.0 context (0x%04x)", eglGetError());
        return nullptr;
    }
    // From here the object owns the context, so each early return below frees it through the
    // destructor. The fields are filled before makeCurrent(), which reads display_ and context_.
    std::unique_ptr<EglOffscreenContext> self(new EglOffscreenContext());
    self->display_ = display;
    self->context_ = context;
    self->width_ = width;
    self->height_ = height;
    if (!self->makeCurrent()) return nullptr;

    LM_GL(glGenTextures(1, &self->colorTexture_));
    LM_GL(glBindTexture(GL_TEXTURE_2D, self->colorTexture_));
    // A null pixel pointer only reserves storage; the contents are undefined until something is
    // drawn or cleared.
    LM_GL(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr));
    LM_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST));
    LM_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST));
    LM_GL(glBindTexture(GL_TEXTURE_2D, 0));
    LM_GL(glGenFramebuffers(1, &self->framebuffer_));
    // The framebuffer stays bound on return, so drawing by the caller lands in it until another
    // one is bound.
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, self->framebuffer_));
    LM_GL(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, self->colorTexture_, 0));
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("EGL: [offscreen] frame framebuffer incomplete (0x%04x)", status);
        return nullptr;
    }
    return self;
}

// Object names belong to a context, so they are deleted only while this one is current; otherwise
// the same numbers could hit another context's objects. If it cannot be made current, they go with
// the context itself.
EglOffscreenContext::~EglOffscreenContext() {
    if (!context_) return;
    if (makeCurrent()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    }
    // EGL puts off destroying a context that is still current, so it is released first. The
    // calling thread has no current context afterwards, even if another one was current before.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void* EglOffscreenContext::procAddress(const char* name) const {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

bool EglOffscreenContext::makeCurrent() {
    // Compares with the context of the calling thread, so repeated calls skip the switch.
    if (eglGetCurrentContext() == context_) return true;
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        log("EGL: [offscreen] cannot make the context current (0x%04x)", eglGetError());
        return false;
    }
    return true;
}

} // namespace engine
