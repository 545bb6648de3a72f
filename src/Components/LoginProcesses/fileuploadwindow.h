#pragma once
// The upload window "Bulut Yöneticisi": it saves the current editor's text
// (into a new file of the user folder when the editor has none) and either
// uploads it to the learner's cloud space with this start's action log, or
// sends it to the learner's teacher as an assignment.
//
// The user panel makes one window per command: it runs it modally when the
// editor has no file (the learner types a name, "Tamam" saves and sends) and
// otherwise calls `uploadCloud` or `uploadTeacher` on a window it never
// shows. Every message is modal, so when those calls return the whole
// upload or send, questions included, is over; the outcome is `returnValue`.
#include "configuration.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace codeeditor {
class CodeEditor;
}

class fileUploadWindow : public QDialog {
    Q_OBJECT
public:
    // `log`: the action-log path or a null text; `cloud` true makes "Tamam"
    // upload to the cloud, false send to the teacher.
    explicit fileUploadWindow(codeeditor::CodeEditor *textpad = nullptr, const QString &token = QString(),
                              const QString &log = QString(), bool cloud = false);
    ~fileUploadWindow() override;

    void center();

    // The cloud upload. True when the service accepted the file.
    bool uploadCloud();
    // Saves the text of an editor without a file into a new file of the
    // user folder under the typed name; `icon` is the one of the message
    // about a name that is taken. True when the file was written. It never
    // replaces anything: a file or folder at the path counts as taken.
    bool saveNewFile(QMessageBox::Icon icon);
    // Writes the editor's text into its own file, line ends as they stand;
    // a failure is shown and the caller goes on.
    void saveCurrentFile();

    // The send to the teacher: save, ask, then look the teacher up and send.
    void uploadTeacher();
    void sendTeacherClick();
    void sendTeacherButton();

    // 0: nothing new on disk; 1: this window saved the text into a new file;
    // 2: it did, and the service then refused the upload or the send.
    int returnValue = 0;
    QPointer<codeeditor::CodeEditor> textpad;
    QString token;
    QString log;
    std::unique_ptr<Configuration> c;
    QWidget *groupBox = nullptr;
    QLabel *name = nullptr;
    QLineEdit *inputName = nullptr;
    QPushButton *button = nullptr;
    QString directoryPath;
    QString userMess;

private:
    // The result code after the service answered a send of the editor's file.
    void settle(bool accepted);
    // Whether this window made the editor's file (so 1 and 2 apply).
    bool m_madeFile = false;
};
