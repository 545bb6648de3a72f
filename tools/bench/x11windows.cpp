/*
 * Lists, samples and drives the windows of an X display through one Xlib connection that the
 * constructor opens and all methods share. The connection is kept as a void pointer and cast back
 * where it is used. Without a display the methods still return: an empty list, false or -1, and
 * click() does nothing. Input goes through functions looked up in libXtst at run time, so click()
 * and key() first ask canDrive().
 */
#include "x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <set>

namespace {
// Xlib's default handler ends the process on a protocol error. With this one the failing call just
// reports failure to its caller, which skips the window or returns -1.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window that went away between the listing and the look
}
} // namespace

X11Windows::X11Windows()
{
    m_display = XOpenDisplay(nullptr);
    // The handler belongs to the whole process, not to this connection.
    XSetErrorHandler(ignoreErrors);
    m_xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (m_xtst) {
        m_fakeKey = reinterpret_cast<decltype(m_fakeKey)>(dlsym(m_xtst, "XTestFakeKeyEvent"));
        m_fakeButton = reinterpret_cast<decltype(m_fakeButton)>(dlsym(m_xtst, "XTestFakeButtonEvent"));
        m_fakeMotion = reinterpret_cast<decltype(m_fakeMotion)>(dlsym(m_xtst, "XTestFakeMotionEvent"));
        // canDrive() tests m_fakeKey alone, so that pointer has to stand for all three functions.
        if (!m_fakeButton || !m_fakeMotion)
            m_fakeKey = nullptr;
    }
}

X11Windows::~X11Windows()
{
    // The connection is closed before the library is unloaded, because closing it can run hooks
    // that the extension library registered.
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
    if (m_xtst)
        dlclose(m_xtst);
}

std::vector<X11Windows::Window> X11Windows::viewable()
{
    std::vector<Window> windows;
    auto *d = static_cast<Display *>(m_display);
    if (!d)
        return windows;
    ::Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    // Xlib returns the children in stacking order, the bottom one first, and the result keeps that
    // order.
    if (!XQueryTree(d, root, &root, &parent, &children, &count))
        return windows;
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
            continue;
        Window w;
        w.id = children[i];
        // Positions are relative to the parent, here the root, so they are screen coordinates as
        // click() takes them.
        w.x = a.x;
        w.y = a.y;
        w.width = a.width;
        w.height = a.height;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, rest = 0;
        unsigned char *data = nullptr;
        // The length 1024 counts 32-bit units, so at most 4096 bytes of a name are read. A window
        // without this property leaves data null and falls through to XFetchName.
        if (XGetWindowProperty(d, children[i], netName, 0, 1024, False, utf8, &type, &format, &items, &rest,
                               &data) == Success
            && data) {
            w.name.assign(reinterpret_cast<char *>(data), items);
            XFree(data);
        } else {
            char *plain = nullptr;
            if (XFetchName(d, children[i], &plain) && plain) {
                w.name = plain;
                XFree(plain);
            }
        }
        windows.push_back(w);
    }
    if (children)
        XFree(children);
    return windows;
}

std::vector<std::string> X11Windows::viewableNames()
{
    std::vector<std::string> names;
    for (const Window &w : viewable())
        names.push_back(w.name);
    return names;
}

void X11Windows::click(int x, int y)
{
    auto *d = static_cast<Display *>(m_display);
    if (!d || !canDrive())
        return;
    // Screen -1 means the one the pointer is on. The pointer must move before the button goes
    // down, or the press lands at its old place.
    m_fakeMotion(d, -1, x, y, 0);
    m_fakeButton(d, 1, True, 0);
    m_fakeButton(d, 1, False, 0);
    // Xlib buffers requests; the flush sends them now but does not wait for their effect.
    XFlush(d);
}

bool X11Windows::key(const char *keysym)
{
    auto *d = static_cast<Display *>(m_display);
    if (!d || !canDrive())
        return false;
    const KeySym sym = XStringToKeysym(keysym);
    // 0 is never a valid key code, so it covers both an unknown name and a symbol that no key
    // carries.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code)
        return false;
    m_fakeKey(d, code, True, 0);
    m_fakeKey(d, code, False, 0);
    XFlush(d);
    return true;
}

int X11Windows::colours(unsigned long window, int x, int y, int width, int height, int step)
{
    auto *d = static_cast<Display *>(m_display);
    if (!d)
        return -1;
    // The rectangle is relative to the window and must lie inside it, otherwise the server refuses
    // and the result is -1.
    XImage *image = XGetImage(d, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    std::set<unsigned long> seen;
    // The step must be above 0 for the loops to advance. A 10 by 4 rectangle with step 4 reads row
    // 0 at columns 0, 4 and 8, so three pixels.
    for (int row = 0; row < height; row += step)
        for (int col = 0; col < width; col += step)
            seen.insert(XGetPixel(image, col, row));
    XDestroyImage(image);
    return int(seen.size());
}
