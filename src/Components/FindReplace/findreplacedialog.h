#pragma once
// The find-and-replace dialog: two pages, "Bul" and "Değiştir", working on one
// editor for the dialog's whole life. It shows itself from its constructor,
// so a caller's exec() waits for it without making it modal.
#include "configuration.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QsciScintilla;

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    FindReplaceDialog(QWidget *parent, QsciScintilla *textPad);

    void initUI();
    void retranslateUi();
    void tabWidgetChanged(int index);
    void btnstate(QRadioButton *btn);
    void center();

    void findTextChange();
    void textPadClicked();
    void find_btnClick();
    void replace_findbtnClick();
    void replace_btnClick();
    void replaceAll_btnClick();
    void messageBoxShow(int i, const QString &find_text, const QString &replace_text);
    void onClose();

    // The dialog's position for a screen of the given size (floor division).
    static QPoint centeredPosition(const QSize &screen, const QSize &dialog);

    QWidget *mainWindow;
    QPointer<QsciScintilla> textPad;
    Configuration c;

    QTabWidget *tabWidget = nullptr;
    QWidget *findDialog = nullptr;
    QWidget *replaceDialog = nullptr;
    QLineEdit *find_findText = nullptr;
    QPushButton *find_findButton = nullptr;
    QRadioButton *find_downButton = nullptr;
    QRadioButton *find_upButton = nullptr;
    QCheckBox *find_matchCase = nullptr;
    QLabel *find_labelSearch = nullptr;
    QLabel *find_labelDirect = nullptr;
    QPushButton *replace_findButton = nullptr;
    QLabel *replace_labelDirect = nullptr;
    QLabel *replace_labelSearch = nullptr;
    QLineEdit *replace_findText = nullptr;
    QRadioButton *replace_upButton = nullptr;
    QRadioButton *replace_downButton = nullptr;
    QCheckBox *replace_matchCase = nullptr;
    QLineEdit *replace_replaceText = nullptr;
    QLabel *replace_labelReplace = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAllButton = nullptr;

    bool isFind = false;
    bool firstSearch = true;
    int line = -1;
    int index = -1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // True while the dialog's editor is still the editor of an open tab (an
    // editor outside a tab container counts as open).
    bool editorIsOpen() const;
    void findOnPage(QRadioButton *up, QCheckBox *matchCase, QLineEdit *field);
    // Replaces every match of `text` by `newText` in one forward pass from
    // the top; the number of replacements.
    int replaceEveryMatch(const QString &text, const QString &newText, bool cs);
    void setFieldStyles(const QString &sheet);
    void setFindLabels(const QString &label);
    QFont interfaceFont() const;
};
