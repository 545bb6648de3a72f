#pragma once
// The sign-in dialog and the token file that keeps a sign-in for the next
// start.
//
// A Login is also the record of the current sign-in: the user panel keeps
// the accepted dialog, and the restore at start-up fills one that is never
// shown. Its `token` and `kullanici` are what the rest of the program reads.
#include "configuration.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSize;

namespace kivra {
class MainWindow;
}

// ------------------------------------------------------------ token file
//
// "Config/token" of the program folder: text lines "key: value", each ending
// in a line feed. A line's key is the text before its first ":" (the whole
// line with its line end when it has none); the program writes the one key
// "token". Lines are split at "\n", "\r\n" and "\r" and written back with
// "\n"; lines of other keys keep their bytes.
//
// Every write goes through QSaveFile with the owner-only mode set before the
// commit, and a link in the file's place is refused, for reading as well.
namespace tokenfile {

// The program folder through checkPath, then "/Config/token".
QString path();

// Thrown when the file cannot be read or written; what() is a Turkish
// sentence for the learner's message box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of `content`, each with its line end ("\n" after the last one
// only when the text ended so).
QList<QByteArray> splitLines(const QByteArray &content);
// True when the key of `line` is exactly "token".
bool isTokenLine(const QByteArray &line);
// The value of the last token line, white space stripped at both ends; a
// null text when there is no token line.
QString storedToken(const QByteArray &content);
// `content` with every token line replaced by "token: " + `token` + "\n";
// with `appendWhenMissing` a content without one gets the line at its end,
// on a line of its own.
QByteArray withToken(const QByteArray &content, const QString &token, bool appendWhenMissing);

// Reads the file; false when there is none. Throws Error when it cannot be
// read or is a link.
bool read(const QString &path, QByteArray *content);
// Writes `content` in place of the file, owner-only, through a new file that
// replaces it. `directFallback`: when the folder takes no new file, the
// existing file itself is rewritten. Throws Error.
void write(const QString &path, const QByteArray &content, bool directFallback = false);

} // namespace tokenfile

// ------------------------------------------------------------ sign-in dialog

class Login : public QDialog {
    Q_OBJECT
public:
    explicit Login(kivra::MainWindow *parent);
    ~Login() override;

    void setUI();
    void center();
    // The sign-in, run by the button.
    void login();
    // Writes `token` into the token file; throws tokenfile::Error.
    void storeToken(const QString &token);

    // The form fields sent to the service, in their order.
    static QVector<QPair<QString, QString>> loginFields(const QString &email, const QString &password);
    // True for a token the program can send and store: a non-empty text
    // without control characters and without blanks at either end.
    static bool isUsableToken(const QString &token);

    kivra::MainWindow *parent;
    std::unique_ptr<Configuration> c;
    QGroupBox *groupBox = nullptr;
    QLabel *email = nullptr;
    QLineEdit *input_email = nullptr;
    QLabel *sifre = nullptr;
    QLineEdit *input_sifre = nullptr;
    QPushButton *button = nullptr;

    QString token;      // null until a sign-in succeeds or a restore sets it
    QString kullanici;  // the learner's full name
    nlohmann::ordered_json userData; // the restore's whole "result"
};

// Moves `window` to the middle of the primary screen's full geometry
// (rounded down, the screen's origin not added).
void centerOnPrimaryScreen(QWidget *window);
// The frame the sign-in and sign-up dialogs share: title, icon, colour and a
// fixed size, with a white inner panel (returned, with `font`) filling the
// dialog through a vertical layout.
QGroupBox *setUpAccountDialog(QDialog *dialog, const QString &title, const QSize &size, const QFont &font);
// Their button style.
QString dialogButtonStyle();
