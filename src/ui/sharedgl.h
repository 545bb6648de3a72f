#pragma once
// The OpenGL context that every web view shares, made off the path to the
// first windows.
//
// Making it costs the start-up more than anything else: the system's GL
// driver (on a machine without a graphics card, a software renderer with a
// compiler inside) is loaded, and every window that may hold GL content
// makes the driver choose its configuration. The splash and the start page
// never hold any, so they are made as plain raster windows before the
// context exists; the context is made right after, and before any web view
// can be, and every window made from then on is a GL-capable window as
// usual.
//
// reserve() runs before the application object is made: it stands in a
// context that is not made yet as the shared one, so that neither the
// toolkit nor the web engine makes its own while the application object is
// built, and asks for raster windows. create() makes the context (once) and
// ends the raster-only phase; a web view needs it done first.
class QOpenGLContext;

namespace sharedgl {

void reserve();
// Makes the reserved context; true once it is valid. Safe to call again,
// and without reserve() (then it only makes sure windows may be GL-capable).
bool create();
// The reserved context, or none before reserve().
QOpenGLContext *context();

} // namespace sharedgl
