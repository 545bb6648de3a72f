#pragma once
// The exam window, in the least form the main window and the action log need
// until the exams are built: whether the exam has started and the path of
// the exam's own log.
#include <QString>
#include <QWidget>

class UI_Exam : public QWidget {
    Q_OBJECT
public:
    explicit UI_Exam(QWidget *parent = nullptr);

    // True once the learner has started the exam; never set back.
    bool isStarted = false;
    // The exam's own log, made as "[\n]" when the exam starts.
    QString file_to_write;
};
