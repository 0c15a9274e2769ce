/*
 * Makes an OpenGL ES 3 context through EGL that draws to no surface. The contexts share one
 * display, which the first one opens. The constructor creates the context without throwing, and
 * MakeCurrent then tells whether it exists and can be bound.
 */
#include "platform/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/log.h"

namespace doors {
namespace {

// Opened once and never closed: the driver is slow to load, and does not unload cleanly.
EGLDisplay SharedDisplay() {
    static const EGLDisplay display = [] {
        // Mesa's surfaceless platform needs no display server, so it is tried before the default
        // display.
        for (EGLDisplay candidate : {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr),
                                     eglGetDisplay(EGL_DEFAULT_DISPLAY)})
            if (candidate != EGL_NO_DISPLAY && eglInitialize(candidate, nullptr, nullptr)) return candidate;
        return EGL_NO_DISPLAY;
    }();
    return display;
}

class EglContext : public OffscreenContext {
public:
    EglContext() {
        constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // No API is bound first, because EGL starts out with OpenGL ES.
        m_Context = eglCreateContext(SharedDisplay(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    }
    ~EglContext() override {
        if (m_Context == EGL_NO_CONTEXT) return;
        // EGL puts off destroying a context that is current, so it is unbound first; another
        // current context is left alone.
        if (eglGetCurrentContext() == m_Context) Bind(EGL_NO_CONTEXT);
        eglDestroyContext(SharedDisplay(), m_Context);
    }

    bool MakeCurrent() { return m_Context != EGL_NO_CONTEXT && Bind(m_Context); }

private:
    static bool Bind(EGLContext context) {
        return eglMakeCurrent(SharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }

    EGLContext m_Context;
};

}  // namespace

std::unique_ptr<OffscreenContext> OpenOffscreenContext() {
    auto context = std::make_unique<EglContext>();
    if (context->MakeCurrent()) return context;
    // MakeCurrent skips the binding if there is no context, so the error is still that of the call
    // that failed.
    LogError("Cannot draw: no OpenGL ES 3 context is to be had (EGL error {:#x}).", eglGetError());
    return nullptr;
}

}  // namespace doors
