#pragma once
// The floating countdown: a small frameless window above all others that
// shows the exam's time left in red digits. It counts on a timer of its own,
// beside the exam window's countdown; it only shows the time. The learner
// drags it with the left button; a left click on the digits brings the exam
// window forward.
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <optional>

class QTimer;

namespace examClassic {

class ExamWindow;

class TimerLabel : public QLabel {
    Q_OBJECT
public:
    explicit TimerLabel(examClassic::ExamWindow *exam);

    QPointer<examClassic::ExamWindow> ExamWindow;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TimerWidget : public QWidget {
    Q_OBJECT
public:
    TimerWidget(int time_left_int, examClassic::ExamWindow *exam);

    void timerTimeout();
    void update_gui();

    QPointer<examClassic::ExamWindow> ExamWindow;
    TimerLabel *timerLabel = nullptr;
    int time_left_int = 0;
    QTimer *timer = nullptr;
};

class TimerWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds and shows the window.
    TimerWindow(int time_left_int, examClassic::ExamWindow *parent);

    QPointer<examClassic::ExamWindow> ExamWindow;
    TimerWidget *timerWidget = nullptr;
    std::optional<QPoint> offset;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace examClassic
