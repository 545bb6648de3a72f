// Linked into every executable of the sanitized build, nowhere else.
//
// Mesa unloads its GL driver when the X display is closed at exit. What the
// driver leaves allocated is then reported by the leak checker from an
// "<unknown module>" that no suppression can name, so every test that shows
// a window under xvfb fails for the driver's sake. Loading the driver once
// more with RTLD_NODELETE keeps it mapped until the process ends (all the
// *_dri.so names are one file, so Mesa gets this very copy): its leftovers
// stay reachable from its own data, and the program's leaks are still
// reported.
#include <dlfcn.h>
#include <cstdlib>
#include <cstring>

namespace {

bool usesX11()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return std::strncmp(platform, "xcb", 3) == 0;
    const char *display = std::getenv("DISPLAY");
    return display && *display;
}

struct KeepGlDriver
{
    KeepGlDriver()
    {
        if (usesX11())
            dlopen(KIVRA_GL_DRIVER, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    }
} keepGlDriver;

} // namespace
