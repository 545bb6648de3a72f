#pragma once
// The names of the viewable top-level windows of the X display the bench
// runs on, so that a program's window is seen from outside, as a person sees
// it: mapped, with its name. Kept apart from Qt because of Xlib's macros.
#include <string>
#include <vector>

class X11Windows {
public:
    X11Windows();
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;

    bool ok() const { return m_display != nullptr; }
    // Every child of the root window that is viewable, by its name
    // (_NET_WM_NAME in UTF-8, else WM_NAME); unnamed ones give "".
    std::vector<std::string> viewableNames();

private:
    void *m_display = nullptr;
};
