/*
 * Shows the floating countdown and lets it be dragged. TimerWindow wraps a TimerWidget, which owns
 * the number of seconds, the label and the QTimer; each tick lowers the number and rewrites the
 * label. The timer is created but not started here, so the digits keep their first value until
 * start() is called on it. Presses and moves on the digits pass up to the window, which does the
 * dragging, while a release on them ends at the label.
 */
#include "Components/ExamProcesses/timerwindow.h"

#include "Components/ExamProcesses/examwindow.h"
#include "ui/screenfit.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>

namespace examClassic {

// The member has the same name as its class and hides it here, which is why the type is written
// with its namespace.
TimerLabel::TimerLabel(examClassic::ExamWindow *exam) : QLabel(nullptr), ExamWindow(exam) {}

void TimerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release stays here: neither the widget nor the window sees it.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        if (ExamWindow)
            ExamWindow->activateWindow();
    }
}

TimerWidget::TimerWidget(int seconds, examClassic::ExamWindow *exam) : QWidget(nullptr), ExamWindow(exam)
{
    auto *layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setCursor(Qt::SizeAllCursor);

    timerLabel = new TimerLabel(exam);
    timerLabel->setCursor(Qt::PointingHandCursor);
    timerLabel->setStyleSheet(QStringLiteral(" QLabel{font: 36pt \"MS Shell Dlg 2\";color: #ff1f3d; border:none;}\n")
                              + QString(42, QLatin1Char(' '))
                              + QStringLiteral("QToolTip { font: 16pt; background-color: white;color: black;"
                                               "border: black solid 1px}"));
    timerLabel->setFixedWidth(250);
    timerLabel->setFixedHeight(50);
    timerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    timerLabel->setToolTip(QStringLiteral("Timerın ekrandaki konumunu sürükleyerek değiştirebilirsiniz."));

    time_left_int = seconds;
    update_gui();

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TimerWidget::timerTimeout);
    layout->addWidget(timerLabel, 0, 0);
}

void TimerWidget::timerTimeout()
{
    // At the tick from 1 to 0 the widget closes. The timer is not stopped, so the number goes on
    // below zero unseen, and the test for exactly 0 does not close the widget again.
    time_left_int -= 1;
    if (time_left_int == 0)
        close(); // the digits go; the window stays until the exam window closes it
    update_gui();
}

void TimerWidget::update_gui()
{
    timerLabel->setText(secs_to_minsec(time_left_int));
}

TimerWindow::TimerWindow(int seconds, examClassic::ExamWindow *parent) : QMainWindow(nullptr), ExamWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::Tool);
    setFixedHeight(90);
    setFixedWidth(260);
    setStyleSheet(QStringLiteral("QWidget{background-color:#202020; border:2px solid red;}"));
    // The top right corner of the screen's available area, so a panel at
    // the top or the right of the screen does not cover the digits.
    const QRect area = screenfit::availableArea();
    // The fixed width set above is used here: in an area 1920 wide that starts at (0, 30), the
    // window goes to x = 1920 - 260 = 1660, y = 30.
    move(area.isEmpty() ? QPoint(-width(), 0) : QPoint(area.x() + area.width() - width(), area.y()));
    timerWidget = new TimerWidget(seconds, parent);
    setCentralWidget(timerWidget);
    show();
}

void TimerWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        offset = event->pos();
    else
        QMainWindow::mousePressEvent(event);
}

void TimerWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The button test is needed beside `offset`, which stays set after a release on the digits. A
    // window grabbed at (20, 10) with the pointer now at (25, 12) moves by (5, 2); that puts the
    // pointer back at (20, 10), so the offset needs no update during the drag.
    if (offset && event->buttons() == Qt::LeftButton)
        move(pos() + event->pos() - *offset);
    else
        QMainWindow::mouseMoveEvent(event);
}

void TimerWindow::mouseReleaseEvent(QMouseEvent *event)
{
    offset.reset();
    QMainWindow::mouseReleaseEvent(event);
}

} // namespace examClassic
