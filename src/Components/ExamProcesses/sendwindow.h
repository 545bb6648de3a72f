#pragma once
// One attempt to end an exam. The whole job runs in the constructor: while
// time is left the learner is asked to confirm; then (or at once when the
// time is up) the editor's text is saved as the answer file and uploaded
// with the exam log, the exam windows are closed and the learner is told the
// outcome. A submission that could not reach the web service, or whose
// answer or log could not be read, keeps the exam window open and the exam
// going, so the learner can send again.
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Configuration;
class QPushButton;
class QTimer;

namespace kivra {
class CodeEditor;
}

namespace examClassic {

class ExamWindow;

class SendWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Result { Accepted, Refused, Failed };

    SendWindow(ExamWindow *parent, QPushButton *startExamBtn, int time_left_int, QTimer *timer,
               std::function<void()> timerTimeout);
    ~SendWindow() override;

    // Submits: the confirmation's "Evet", or at once without time left.
    void stopExam1();
    // Lets the exam go on: the confirmation's "Hayır".
    void stopExam2();
    // Saves the answer and sends it with the log. Failed carries a Turkish
    // text in `why`.
    Result finishExam(QString *why = nullptr);

    // The answer file's name for an exam saved at `now`: the exam name up to
    // its first ".", "_", the date and time in C-locale digits, ".py"; every
    // ":" as "-"; the name part shortened where the whole would not fit a
    // file name.
    static QString answerFileName(const QString &lesson, const QDateTime &now);
    // The user folder for a new answer file, with a final "/"; empty when
    // the environment does not name one (HOME or USERPROFILE unset).
    static QString answerFolder();

    QPointer<ExamWindow> parent;
    QPointer<QPushButton> startExamBtn;
    int time_left_int = 0;
    QPointer<QTimer> timer;
    std::function<void()> timerTimeout;
    std::unique_ptr<Configuration> c;
    QPointer<kivra::CodeEditor> textPad;
    QString directoryPath;

    // What the learner chose and what became of it.
    bool declined = false;
    bool submitted = false; // the exam went on to the end (accepted or refused)
};

} // namespace examClassic
