#include "userlabel.h"

#include <QMouseEvent>

UserLabel::UserLabel(QWidget *parent) : QLabel(parent) {}

void UserLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The label's own release handling (link activation, text selection) is
    // not wanted on a picture button.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
