#pragma once
// The viewable top-level windows of the X display the bench runs on, seen
// from outside as a person sees them (mapped, with their name), and the
// pointer and keys driven through the X server's test extension, as a
// person drives them. Kept apart from Qt because of Xlib's macros.
#include <string>
#include <vector>

class X11Windows {
public:
    struct Window {
        unsigned long id = 0;
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    X11Windows();
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;

    bool ok() const { return m_display != nullptr; }
    // Every child of the root window that is viewable, with its name
    // (_NET_WM_NAME in UTF-8, else WM_NAME; unnamed ones give "").
    std::vector<Window> viewable();
    std::vector<std::string> viewableNames();

    // Whether the test extension is there to drive the pointer and keys.
    bool canDrive() const { return m_fakeKey != nullptr; }
    // A click of the left button at (x, y) of the screen.
    void click(int x, int y);
    // A press and a release of the key of `keysym` ("a", "F1", "Return"),
    // to the window that has the keyboard; false when it is not on the
    // keyboard.
    bool key(const char *keysym);
    // How many different colours the window shows in the rectangle, looked
    // at every `step` pixels; -1 when it cannot be read.
    int colours(unsigned long window, int x, int y, int width, int height, int step);

private:
    void *m_display = nullptr;
    // The test extension's calls, looked up at run time (its development
    // files are not needed to build the bench).
    void *m_xtst = nullptr;
    int (*m_fakeKey)(void *, unsigned int, int, unsigned long) = nullptr;
    int (*m_fakeButton)(void *, unsigned int, int, unsigned long) = nullptr;
    int (*m_fakeMotion)(void *, int, int, int, unsigned long) = nullptr;
};
