/*
 * Measures the texts of labels and buttons and then moves, widens or clips the direct children of
 * a page to suit them. fitDialog runs the whole sequence: fitPage first, then the dialog's fixed
 * size from its result, then clipToWidth against the width that was settled.
 */
#include "Components/TopMenu/Settings/pagefit.h"

#include <QAbstractButton>
#include <QTextDocument>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace pagefit {

namespace {

const int kGap = 8;

// Width a widget's text asks for. 0 means no demand: another kind of widget, an empty text, or a
// wrapping label, which can break into more lines.
int textNeed(QWidget *w)
{
    w->ensurePolished();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        const bool rich = label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text());
        return rich ? label->minimumSizeHint().width() : label->sizeHint().width();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    return 0;
}

} // namespace

QSize fitPage(QWidget *page, int columnX)
{
    const QList<QWidget *> children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    int shift = 0;
    // A title at x 10 that needs 180 with columnX 176 gives 10 + 180 + 8 - 176 = 22, so the column
    // moves right by 22.
    for (QWidget *w : children)
        if (qobject_cast<QLabel *>(w) && w->x() < columnX)
            shift = qMax(shift, w->x() + textNeed(w) + kGap - columnX);
    if (shift > 0)
        for (QWidget *w : children)
            if (w->x() >= columnX)
                w->move(w->x() + shift, w->y());
    QSize need(0, 0);
    for (QWidget *w : children) {
        const int text = textNeed(w);
        if (text > w->width())
            w->resize(text, w->height());
        // A text widget needs room for its text, not for the whole rectangle
        // it was given.
        const int width = text > 0 ? text : w->width();
        need = need.expandedTo(QSize(w->x() + width + kGap, w->y() + w->height() + kGap));
    }
    return need;
}

void clipToWidth(QWidget *page, int width)
{
    // The text's own need is the lower limit, so clipping takes away spare width only.
    for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (textNeed(w) > 0 && w->x() + w->width() > width)
            w->resize(qMax(textNeed(w), width - w->x()), w->height());
}

void fitDialog(QWidget *dialog, QWidget *page, int columnX, const QSize &base)
{
    const QSize pageNeed = fitPage(page, columnX);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (QLayout *layout = dialog->layout())
        layout->getContentsMargins(&left, &top, &right, &bottom);
    const QSize size = base.expandedTo(pageNeed + QSize(left + right, top + bottom));
    dialog->setMinimumSize(size);
    dialog->setMaximumSize(size);
    clipToWidth(page, size.width() - left - right);
}

} // namespace pagefit
