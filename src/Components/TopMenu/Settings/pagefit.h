#pragma once
// The settings dialog and the package manager place their widgets at fixed
// positions made for a narrow interface font. With a wider font (the
// interface font's family may be missing and replaced) a title or a link
// would be cut; `fitPage` gives each text the room it needs instead: titles
// left of `columnX` widen and push the widgets from `columnX` on to the
// right, every text widget widens to its text, and the page's needed size
// is returned so that the dialog can grow to hold it. With a font that fits,
// nothing moves.
#include <QSize>

class QWidget;

namespace pagefit {
QSize fitPage(QWidget *page, int columnX);
// Text widgets that reach past `width` end there (their text still fits).
void clipToWidth(QWidget *page, int width);
// Fits `page`, the only item of `dialog`'s layout, and fixes the dialog at
// the larger of `base` and what the page needs, the layout's margins added.
void fitDialog(QWidget *dialog, QWidget *page, int columnX, const QSize &base);
}
