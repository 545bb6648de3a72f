#pragma once
// The user panel: the small frameless popup under the header avatar that
// signs the learner in, out and up, and holds the sign-in state the rest of
// the program reads.
//
//   loginOk     true while a learner is signed in
//   SW          the dialog made last: while loginOk, always the Login of the
//               current sign-in (its `token` and `kullanici`); signInRecord()
//               gives it typed
//   parent      the main window, whose `token` mirrors the sign-in
//
// The panel is a top-level window: the main window is held in `parent`, not
// as its parent widget, and the panel goes with the main window.
#include "configuration.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class Login;
class UserLabel;
class CodeEditor;

namespace kivra {
class MainWindow;
}
namespace webclient {
struct Reply;
}
namespace codeeditor {
class CodeEditor; // cloud commands
}

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(kivra::MainWindow *parent = nullptr, UserLabel *parentImage = nullptr);
    ~LoginWindow() override;

    void retranslateUi(QWidget *Form);
    void setupUi(QWidget *Form);

    // Signs out while signed in; otherwise runs the sign-in dialog.
    void UserSignInClick();
    // Runs the sign-up dialog; the panel stays as it is.
    void UserRegisterClick();
    // Restores the sign-in stored in the token file; silent, never fails.
    // The service is asked in the background: the call returns at once, and
    // the reply signs the panel in (or blanks a refused token) when it
    // comes, unless the learner has signed in or out meanwhile; while a
    // sign-in or sign-up dialog is open, the panel is left to it.
    void readToken();
    // True while the restore's reply is awaited.
    bool restoreWaiting() const { return m_restoreWaiting; }

    // SW as the sign-in record, or null when SW is not a Login (nothing yet,
    // or the sign-up dialog).
    Login *signInRecord() const;

    // Cloud commands (loginwindow_cloud.cpp): the main window's upload, send
    // to the teacher and download. The first two set `returnValue` to 0
    // first and then to the upload window's code (1: the text went into a
    // new file of the user folder; 2: that new file's upload or send was
    // refused); the download opens a downloaded file in the main window.
    void uploadCloud(codeeditor::CodeEditor *textpad, const QString &log);
    void teacherUpCloud(codeeditor::CodeEditor *textpad);
    void downloadCloud();
    // `text` in the program's message box with the critical icon.
    void dialog_critical(const QString &text);
    // (end of cloud commands)

    kivra::MainWindow *parent;
    UserLabel *parentImage;
    QMap<QString, QString> userColor;
    std::unique_ptr<Configuration> c;
    int returnValue = 0;
    bool loginOk = false;
    std::unique_ptr<QDialog> SW;
    QPushButton *btn_signIn = nullptr;
    QPushButton *btn_register = nullptr;
    QLabel *lbl_img_user = nullptr;
    QLabel *lbl_user_account = nullptr;

private:
    // The account line, the two avatars and the buttons for `name`.
    void showSignedIn(const QString &name, bool restored);
    void signOut();
    // The second half of readToken, with the reply to the stored token.
    void takeRestoreReply(const QString &stored, const webclient::Reply &reply);
    bool m_restoreWaiting = false;
};
