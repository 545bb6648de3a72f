#include "userlabel.h"

#include <QMouseEvent>

UserLabel::UserLabel(QWidget *parent) : QLabel(parent) {}

void UserLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}
