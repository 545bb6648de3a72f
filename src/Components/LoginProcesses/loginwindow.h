#pragma once
// The sign-in window in its least form until the account module exists: a
// hidden frameless popup that says sign-in is not available yet. It restores
// no stored sign-in.
#include <QDialog>

namespace kivra {
class MainWindow;
}
class UserLabel;

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    LoginWindow(kivra::MainWindow *parent, UserLabel *parentImage);

    // Restores a stored sign-in; the least form finds none.
    void readToken();

    kivra::MainWindow *mainWindow;
    UserLabel *parentImage;
};
