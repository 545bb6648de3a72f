#pragma once
// The settings dialog "Editör Ayarları": shows the interface and code fonts,
// the tab width and the three switches (chat-bot help with errors, usage-data
// and exam-data recording), writes each change to the settings file at once
// (the tab width only on "TAMAM"), deletes the recorded usage data on request
// and opens their folder in the desktop's file manager.
//
// Every read and write goes through the dialog's own settings object `c`,
// made when the dialog is built; no other window is told of a change.
#include "configuration.h"
#include "dialog.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <memory>

class QCheckBox;
class QFontDialog;
class QLineEdit;
class QSpinBox;

// A label that reports every mouse press on it, whatever the button, and
// does nothing else with it (a link in its text is not followed).
class clickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit clickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *ev) override;
};

class SettingsDialog : public dialog::Dialog {
    Q_OBJECT
public:
    // Fails (throws) when a setting it shows is missing, or the interface
    // font size or the tab width is not a whole number.
    explicit SettingsDialog(QWidget *parent = nullptr, QWidget *textPad = nullptr);
    ~SettingsDialog() override;

    // Sets `size`: the interface font size, 2 less at a logical horizontal
    // resolution of exactly 120 dpi. Changes no geometry.
    void resize();
    void initUI();
    void changeCodeFont();
    void changeEditorFont();
    void _okButton();
    void deleteAllLogFolder();
    // The "Evet" answer to the delete question: removes the ".json" entries
    // directly inside the program folder's "Log", then says so.
    void yesButton();
    void openLogFolder();
    void logging();
    void chatbotControl();
    void examDataPermitControl();
    void center();
    // Writes the tab width and ends the dialog with result 1.
    void close();

    // A picked point size as the settings store it: the whole number
    // nearest to it, a half going to the even neighbour.
    static QString sizeText(double points);

    QPointer<QWidget> parent;
    QPointer<QWidget> textPad;
    Configuration c;
    int size = 0;
    QFont font;

    std::unique_ptr<QFontDialog> codeFontDialog;
    std::unique_ptr<QFontDialog> editorFontDialog;
    QWidget *groupBox = nullptr;
    QLineEdit *editorBox = nullptr;
    QLineEdit *editorSizeBox = nullptr;
    QLineEdit *codeBox = nullptr;
    QLineEdit *codeSizeBox = nullptr;
    QSpinBox *tabWidthBox = nullptr;
    QCheckBox *chatbotStatus = nullptr;
    QCheckBox *loggingCase = nullptr;
    QCheckBox *checkExam = nullptr;

private:
    enum class FontRow { Code, Editor };
    void pickFont(FontRow row);
    void writeSwitch(QCheckBox *box, const QString &section, const QString &key);
};
