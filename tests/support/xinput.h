/*
 * Sends synthetic pointer and key events to the X server and reads the rectangles of the visible
 * top-level windows. The constructor opens both libraries, fills the function pointers by name and
 * opens the display only when the main ones were found, so m_display doubles as the success flag
 * behind usable(). Ask usable() first: the other public methods use the display and the pointers
 * without a check.
 */
#pragma once
// Pointer moves, clicks and keys through the X server's test extension, and
// the mapped top-level windows, for tests that drive the program as a child
// on a virtual screen. The libraries are looked up at run time: the build
// has the Xlib headers, not the extension's.
#include <QList>
#include <QPoint>
#include <QRect>
#include <X11/Xlib.h>
#include <dlfcn.h>

class XInput {
public:
    XInput()
    {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW);
        m_xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!m_x11 || !m_xtst)
            return;
        load(m_x11, "XOpenDisplay", openDisplay);
        load(m_x11, "XCloseDisplay", closeDisplay);
        load(m_x11, "XDefaultRootWindow", defaultRoot);
        load(m_x11, "XQueryTree", queryTree);
        load(m_x11, "XGetWindowAttributes", windowAttributes);
        load(m_x11, "XFree", xfree);
        load(m_x11, "XFlush", flush);
        load(m_x11, "XSync", sync);
        load(m_x11, "XKeysymToKeycode", keycode);
        load(m_xtst, "XTestFakeMotionEvent", fakeMotion);
        load(m_xtst, "XTestFakeButtonEvent", fakeButton);
        load(m_xtst, "XTestFakeKeyEvent", fakeKey);
        // A null name makes Xlib take the server from DISPLAY, so that variable must name the
        // virtual screen before the object is built.
        if (openDisplay && fakeKey && fakeButton && fakeMotion && queryTree && windowAttributes)
            m_display = openDisplay(nullptr);
    }
    ~XInput()
    {
        if (m_display)
            closeDisplay(m_display);
    }
    bool usable() const { return m_display != nullptr; }

    // The mapped top-level windows.
    QList<QRect> mappedWindows()
    {
        QList<QRect> out;
        Window rootReturn, parentReturn;
        Window *children = nullptr;
        unsigned int count = 0;
        // Waits until the server has handled the earlier requests of this connection; False keeps
        // queued events.
        sync(m_display, False);
        if (!queryTree(m_display, defaultRoot(m_display), &rootReturn, &parentReturn, &children, &count))
            return out;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (windowAttributes(m_display, children[i], &a) && a.map_state == IsViewable)
                out << QRect(a.x, a.y, a.width, a.height);
        }
        // Xlib allocates the child list and the caller frees it; it is null when there are no
        // children.
        if (children)
            xfree(children);
        return out;
    }
    void click(const QPoint &at)
    {
        // Screen -1 means the one the pointer is on. The flush sends the events without waiting
        // for the program to react, so callers poll for the effect.
        fakeMotion(m_display, -1, at.x(), at.y(), 0);
        fakeButton(m_display, 1, True, 0);
        fakeButton(m_display, 1, False, 0);
        flush(m_display);
    }
    void moveTo(const QPoint &at)
    {
        fakeMotion(m_display, -1, at.x(), at.y(), 0);
        flush(m_display);
    }
    void pressKey(KeySym key)
    {
        // The extension takes key codes, not symbols. No modifier is pressed, so the symbols for
        // "A" and "a" type the same key.
        const unsigned int code = keycode(m_display, key);
        fakeKey(m_display, code, True, 0);
        fakeKey(m_display, code, False, 0);
        flush(m_display);
    }

private:
    template <typename F>
    static void load(void *lib, const char *name, F &f)
    {
        f = reinterpret_cast<F>(dlsym(lib, name));
    }

    void *m_x11 = nullptr;
    void *m_xtst = nullptr;
    Display *m_display = nullptr;
    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    decltype(&XDefaultRootWindow) defaultRoot = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetWindowAttributes) windowAttributes = nullptr;
    decltype(&XFree) xfree = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XKeysymToKeycode) keycode = nullptr;
    // Written by hand, so nothing checks them against the library: they must match its signatures.
    int (*fakeMotion)(Display *, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(Display *, unsigned int, Bool, unsigned long) = nullptr;
    int (*fakeKey)(Display *, unsigned int, Bool, unsigned long) = nullptr;
};
