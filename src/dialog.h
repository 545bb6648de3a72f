#pragma once
// Dialogs shared by several windows:
//   Dialog       the base of the help, about, settings and package-manager
//                dialogs: a top-level window placed relative to the main
//                window, which it remembers as `mainWindow`;
//   fontDialog   a never-shown widget that lends the program's logo to the
//                toolkit's font chooser as its parent;
//   Main         a stand-alone host that runs the settings dialog by itself
//                and ends the process with its result;
//   EnterDialog  asks for a name, then renames a file or a folder, or makes
//                a new folder.
// The result dialogs of the code checks belong to this module too
// (dialog_results.h).
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace dialog {

class Dialog : public QDialog {
    Q_OBJECT
public:
    // A top-level window (no Qt parent: whoever creates it owns it) of
    // 500 x 400 pixels, 200 pixels right of and 100 below `parent`'s
    // position. `textPad` is not kept here; derived dialogs keep what they
    // need. Without a parent the dialog goes to (200, 100).
    explicit Dialog(QWidget *parent = nullptr, QWidget *textPad = nullptr);

    // The main window given as `parent`; not owned.
    QPointer<QWidget> mainWindow;
};

class fontDialog : public QWidget {
    Q_OBJECT
public:
    explicit fontDialog(QWidget *parent = nullptr);
};

class Main : public QMainWindow {
    Q_OBJECT
public:
    // Runs the settings dialog modally, then ends the process with its
    // result code as exit status. Never shown itself.
    Main();
    void initUI();
};

// Titles, label prefix and placeholder are English; the messages Turkish.
class EnterDialog : public QDialog {
    Q_OBJECT
public:
    // rename true: renames `filePath` (a folder when `fileDir`); the label
    // shows `fileName`. rename false: makes a folder named by the learner in
    // `folderPath` (directly appended: give it a final "/").
    EnterDialog(QWidget *parent, const QString &fileName, const QString &filePath, bool fileDir,
                const QVariant &fileInfo, bool rename = true, const QString &folderPath = QString());

    void initUI();
    static QString checkPath(const QString &path);
    // OK in the rename modes; never marks the dialog accepted.
    void accept() override;
    // OK in the create-folder mode.
    void acceptMakeFolder();
    // Cancel.
    void onReject();
    // "Hayır" to the name-clash question: the rename is not made.
    void clickCancel();

    QString fileName;
    QString filePath;
    bool fileDir;
    QVariant fileInfo;
    bool rename;
    QString folderPath;
    QLabel *label = nullptr;
    QLineEdit *text = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

private:
    void acceptFolder();
    void acceptFile();
    bool m_cancelled = false;
};

} // namespace dialog
