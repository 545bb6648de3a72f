#include "x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window that went away between the listing and the look
}
} // namespace

X11Windows::X11Windows()
{
    m_display = XOpenDisplay(nullptr);
    XSetErrorHandler(ignoreErrors);
}

X11Windows::~X11Windows()
{
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
}

std::vector<std::string> X11Windows::viewableNames()
{
    std::vector<std::string> names;
    auto *d = static_cast<Display *>(m_display);
    if (!d)
        return names;
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count))
        return names;
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
            continue;
        std::string name;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, rest = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(d, children[i], netName, 0, 1024, False, utf8, &type, &format, &items, &rest,
                               &data) == Success
            && data) {
            name.assign(reinterpret_cast<char *>(data), items);
            XFree(data);
        } else {
            char *plain = nullptr;
            if (XFetchName(d, children[i], &plain) && plain) {
                name = plain;
                XFree(plain);
            }
        }
        names.push_back(name);
    }
    if (children)
        XFree(children);
    return names;
}
