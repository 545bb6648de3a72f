#pragma once
// The OpenGL context that every web view shares, made when the first web
// view is about to be made, not before.
//
// Making it loads the system's GL driver (on a machine without a graphics
// card, a software renderer with a compiler inside, tens of megabytes
// resident), and every window that may hold GL content makes the driver
// choose its configuration. Most runs never open a web page, so until one
// is opened every window is a plain raster window and no driver is loaded;
// windows made from then on are GL-capable as usual. Web views only ever
// live in windows made after them (the help guide, the help pages, the
// licence page, the exam window).
//
// reserve() runs before the application object is made: it stands in a
// context that is not made yet as the shared one, so that neither the
// toolkit nor the web engine makes its own while the application object is
// built, and asks for raster windows. create() makes the context (once) and
// ends the raster-only phase. newWebView() is how a web view is made: never
// without the context; where it cannot be made, unavailableNotice() stands
// in the page's place and the program goes on.
class QLabel;
class QOpenGLContext;
class QString;
class QWebEngineView;
class QWidget;

namespace sharedgl {

void reserve();
// Makes the reserved context; true once it is valid, false when it cannot
// be made (said once on standard error). Safe to call again. Without
// reserve() there is no context of ours to make (the web engine's own
// arrangement stands) and it gives true.
bool create();
// The reserved context, or none before reserve().
QOpenGLContext *context();

// Where a web page is likely to be asked for soon (the ribbon's "Yardım"
// page shown): the GL driver is loaded and set up on a worker thread, once,
// so that create() finds it ready. Nothing happens where the toolkit cannot
// make contexts on other threads, before reserve(), or once made.
void prepare();

// A new web view with `parent`, the context made first; none when the
// context cannot be made.
QWebEngineView *newWebView(QWidget *parent = nullptr);
// What stands where a page cannot be shown.
QString unavailableText();
QLabel *unavailableNotice(QWidget *parent = nullptr);

} // namespace sharedgl
