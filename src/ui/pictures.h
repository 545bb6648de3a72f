#pragma once
// Pictures kept at the size they are shown.
//
// Most built-in pictures are far larger than any place that shows them (a
// 512-pixel ribbon picture drawn at 50 pixels, the 1272 x 1297 logo in an
// 85 x 95 label). Qt's own icons and labels keep the decoded full-size
// picture for as long as they live and scale it when they paint. The helpers
// here give the same pixels, computed by the same scaling, while keeping only
// what is shown.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace pictures {

// An icon of the picture at `path` that draws exactly as QIcon(path) draws,
// at every size and in every mode, but holds only the sizes it was asked
// for: for a size not asked for before, the picture is decoded again, scaled
// and let go. `prepared` are the sizes the icon will be shown at, made now so
// that the first paint needs no decoding. A path that is no picture gives a
// null icon, as QIcon(path) does.
QIcon shownIcon(const QString &path, const QList<QSize> &prepared = {});

// What a label with scaled contents shows of the picture at `path` when its
// contents rectangle has `size` (the same scaling the label does when it
// paints): set as the label's pixmap, the label keeps no full-size copy.
QPixmap labelPixmap(const QString &path, const QSize &size);

// Starts decoding pictures ahead, for pixmap() and windowIcon() to take:
// the first windows need them at once, and decoding them in turn would hold
// up the windows' building. Each group is decoded on a thread of its own, in
// its order. Call it once, early, and endPreload() before the program ends.
void preload(const QList<QStringList> &groups);
// Waits for the decoding threads and lets go of what was not taken.
void endPreload();

// The picture at `path` as QPixmap(path) gives it (one decoding shared by
// every caller): taken from the pictures decoded ahead, waiting for it if it
// is still being decoded, or decoded here.
QPixmap pixmap(const QString &path);

// For a window whose labels keep their size once shown: every label with
// scaled contents under `window` gets, in place of its picture, the picture
// at the size it shows it (what the label itself would paint), so that the
// full-size picture can go. Nothing changes on the screen.
void keepShownSizes(QWidget *window);

// Lets go of the pictures that pixmap() shares; those still in use stay
// with their users.
void releaseShared();

// The icon of `path` for window icons, one for every window: it draws as
// QIcon(path) draws. The window system receives the picture at its full size
// once for every new window; the first (the start page) gets the picture
// decoded ahead, which is let go, and the others one decoding, kept.
QIcon windowIcon(const QString &path);

} // namespace pictures
