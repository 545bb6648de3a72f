#pragma once
// Window sizes and places that fit the learner's screen.
//
// The program's windows were drawn for large screens (the main window at
// 1600 x 900, the help pages at 1500 x 900). On the 1366 x 768 screens common
// in schools such a window would start partly off the screen, where no window
// manager can bring it fully into view. So every window with a size of its
// own asks here: its preferred size is shrunk to the primary screen's
// available area (the screen without its panels), never below the window's
// minimum unless the minimum itself does not fit, and it is centred in (or
// kept inside) that area rather than the whole screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace screenfit {

// The primary screen's available area; an empty rectangle without a screen.
QRect availableArea();

// `preferred` shrunk to `area` where it is larger, but never below `minimum`
// where `minimum` itself fits in `area`; an empty `area` keeps `preferred`.
QSize fittedSize(const QSize &preferred, const QSize &minimum, const QRect &area);
// `minimum` shrunk to `area` where it is larger (an empty area keeps it).
QSize fittedMinimum(const QSize &minimum, const QRect &area);
// The top-left corner that centres a window of `size` in `area`, rounded
// down; a window larger than the area starts at the area's corner, so its
// title bar stays reachable.
QPoint centredIn(const QRect &area, const QSize &size);
// The top-left corner that moves `rect` the least so that it lies inside
// `area`; a rectangle larger than the area keeps its top-left inside it.
QPoint clampedInto(const QRect &area, const QRect &rect);

// A window's minimum size lowered to the available area where it is larger.
void fitMinimum(QWidget *window);
// fitMinimum, then the window resized to its preferred size fitted to the area.
void resizeToFit(QWidget *window, const QSize &preferred);
// Moves the window so that it is centred in the available area.
void centre(QWidget *window);
// Moves the window the least so that it lies inside the available area.
void keepInside(QWidget *window);

// Keeps every ordinary top-level window (main windows and dialogs; not
// popups, tool tips or the splash screen) inside the available area when it
// is shown: a minimum or a size larger than the area is lowered to it, and
// a window that would hang off the area is moved in. Installed once on the
// application, so windows that place themselves by their parent's position
// stay reachable too.
void installGuard();

} // namespace screenfit
