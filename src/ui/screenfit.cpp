/*
 * Fits windows to the primary screen's available area. Plain geometry functions work out sizes and
 * corners, and the functions taking a window read the area afresh and apply the results. A filter
 * on the application does the same at Show events. An empty area leaves sizes and places as they
 * are.
 */
#include "ui/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace screenfit {

namespace {

// Rounds down for negative numbers too, as the placement has always done.
int floorHalf(int a) { return a >= 0 ? a / 2 : -((-a + 1) / 2); }

// The size the window takes on the screen: its frame once the window system
// has given it one, else its own size.
QSize outerSize(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return frame.isValid() && frame.size() != QSize(0, 0) ? frame.size() : window->size();
}

class Guard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && isOrdinaryWindow(w))
                fit(w);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isOrdinaryWindow(const QWidget *w)
    {
        // Popups, tools and splash screens carry the Qt::Window bit too, so the whole type is
        // compared.
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
    }

    static void fit(QWidget *w)
    {
        const QRect area = availableArea();
        if (area.isEmpty() || w->isMaximized() || w->isFullScreen())
            return;
        // The minimum goes first: a minimum width of 1600 would otherwise hold the window wider
        // than a 1366 area.
        fitMinimum(w);
        const QSize bounded = w->size().boundedTo(area.size()).expandedTo(w->minimumSize());
        if (bounded != w->size())
            w->resize(bounded);
        keepInside(w);
    }
};

} // namespace

void installGuard()
{
    // Becomes null when the application object deletes its child, so a repeated call adds no
    // second filter.
    static QPointer<Guard> guard;
    if (!guard && qApp)
        qApp->installEventFilter(guard = new Guard(qApp));
}

QRect availableArea()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

QSize fittedMinimum(const QSize &minimum, const QRect &area)
{
    if (area.isEmpty())
        return minimum;
    return minimum.boundedTo(area.size());
}

QSize fittedSize(const QSize &preferred, const QSize &minimum, const QRect &area)
{
    if (area.isEmpty())
        return preferred;
    // Preferred 800 x 600 with minimum 1000 x 800 in a 1366 x 740 area: the minimum becomes 1000 x
    // 740, and so does the result.
    return preferred.boundedTo(area.size()).expandedTo(fittedMinimum(minimum, area));
}

QPoint centredIn(const QRect &area, const QSize &size)
{
    const int x = area.x() + std::max(0, floorHalf(area.width() - size.width()));
    const int y = area.y() + std::max(0, floorHalf(area.height() - size.height()));
    return {x, y};
}

QPoint clampedInto(const QRect &area, const QRect &rect)
{
    if (area.isEmpty())
        return rect.topLeft();
    int x = rect.x();
    int y = rect.y();
    // QRect::right() is x + width - 1, hence the + 1. In an area 1366 wide from 0, a rectangle
    // 1000 wide at 500 moves to 366.
    if (x + rect.width() > area.right() + 1)
        x = area.right() + 1 - rect.width();
    if (y + rect.height() > area.bottom() + 1)
        y = area.bottom() + 1 - rect.height();
    // The left and top edges are applied last, so they win: a width of 1600 gives -234 above, then
    // 0.
    return {std::max(x, area.x()), std::max(y, area.y())};
}

void fitMinimum(QWidget *window)
{
    const QRect area = availableArea();
    const QSize fitted = fittedMinimum(window->minimumSize(), area);
    if (fitted != window->minimumSize())
        window->setMinimumSize(fitted);
}

void resizeToFit(QWidget *window, const QSize &preferred)
{
    fitMinimum(window);
    window->resize(fittedSize(preferred, window->minimumSize(), availableArea()));
}

void centre(QWidget *window)
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return;
    // move() places the frame's corner, so the frame is what gets centred.
    window->move(centredIn(area, outerSize(window)));
}

void keepInside(QWidget *window)
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return;
    // pos() is the frame's corner, so it is paired with the frame's size.
    window->move(clampedInto(area, QRect(window->pos(), outerSize(window))));
}

} // namespace screenfit
