#pragma once
// The main window and everything of its module: the action log, the run
// button, the editor every tab holds, the logged left menu and the logged
// action.
//
// The main window is the hub of the program: the other windows hold it as
// their parent and reach the current editor, the tab container, the error
// console, the status bar and the sign-in token through its members, which
// are public for that reason.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "configuration.h"
#include "codeeditor.h"
#include "diagnostic.h"
#include "editorhost.h"

#include <QAction>
#include <QDateTime>
#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class QHBoxLayout;
class QDialog;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPrintDialog;
class QMenuBar;
class QSplitter;
class QStatusBar;
class QTimer;
class QVBoxLayout;

class CodeView;
class TabMenu;
class UcChatBotView;
class UserLabel;
class LoginWindow;
class writeLog;
class error_outputs_to_db;
class RecentManager;
namespace errorconsole {
class ErrorConsole;
}
namespace tabwidget {
class TabWidget;
}
namespace toolbar {
class ToolBar;
}

namespace kivra {

class MainWindow;

// ---------------------------------------------------------------- module values

// The operating system's name as the platform reports it ("Linux", "Windows").
extern const QString plt;
// This start's action-log file; empty until the main window names it.
extern QString file_to_write;
// The one main window; null until it is being built.
extern QPointer<MainWindow> main_pointer;
// Badge-timer ticks (one per second) between two refreshes of the exam badge.
constexpr int DURATION_INT = 180;

// ------------------------------------------------------------------ action log

// The machine id: the low 40 bits of the machine's hardware address.
quint64 generate_system_id();
// Creates the log folder and names this start's file (no file is created).
QString initialize_log();
// Appends one record to the action log and, while an exam runs, to the exam
// log. `filestr`: the default empty text adds no "file" member, none
// (std::nullopt) adds "file": null. `error_grid_info`: the default JSON text
// "" adds no "hata listesi" member; anything else is added as it is.
void logfunc(const QString &input_message, const std::optional<QString> &filestr = QString(""),
             const nlohmann::ordered_json &error_grid_info = "", MainWindow *parent = nullptr);

// Appends one record to a JSON array file laid out as the action log is:
// before its closing "]", after ",\n" when the array already holds a record.
// The action log and the exam log (`examRule`, which the exam window starts
// as "[\n]") follow this one rule. A file that does not read as a JSON array
// is kept beside as "<name>.bad" (or the next free "<name>.N.bad") and a new
// array is started, so a damaged log is never damaged further.
void appendRecord(const QString &path, const nlohmann::ordered_json &record, bool examRule);

// The clock of the action log; tests fix it (an empty function restores the
// real one).
QDateTime logClock();
void setLogClock(std::function<QDateTime()> clock);

// The texts of the action log's time stamps (milliseconds, truncated).
QString logFileTime(const QDateTime &t);   // 2021_03_05-14_07_09.042
QString logRecordTime(const QDateTime &t); // 2021-03-05T14:07:09.042

// ------------------------------------------------------------------- run button

// The round run button of the header.
class HoverButton : public QToolButton {
    Q_OBJECT
public:
    explicit HoverButton(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// ---------------------------------------------------------------- logged menus

// The left help menu, with a record for every activated help category.
class UcLMMenus : public leftmenu::UcLMMenus {
    Q_OBJECT
public:
    explicit UcLMMenus(MainWindow *main = nullptr, QWidget *parent = nullptr);
    void MenuActionClick(const QString &jsonFile, int index, bool clean) override;

    MainWindow *main;
};

// An action that writes "Eylem: " and its text each time it is triggered
// (none for "Aç").
class QAction : public ::QAction {
    Q_OBJECT
public:
    explicit QAction(MainWindow *a = nullptr, const QString &b = QString(), QObject *parent = nullptr);
    QAction(MainWindow *a, const QIcon &icon, const QString &b, QObject *parent);
    void log_action(const QString &extra = QString());

    MainWindow *a;
};

// ----------------------------------------------------------------- the editor

// The editor every tab holds: the code editor with the action-log records of
// key presses, pastes, drops and chosen completions, the error marks cleared
// on every key, and the help menu's new-page rule for dropped snippets.
class CodeEditor : public codeeditor::CodeEditor {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr, writeLog *logAndInd = nullptr, UcLMMenus *menus = nullptr);

    void paste() override;
    void move_cursor_to_end();
    void messenger(const QString &string) override;
    void newPageWarningShow();

    // The name the action log gives a key press (before the Ctrl+V rule).
    static QString keyName(int key, Qt::KeyboardModifiers modifiers, const QString &text);

    writeLog *logAndInd;
    QPointer<UcLMMenus> menus;
    // The main window, kept from the widget parent at construction; it stays
    // so after the tab container has taken the editor.
    QPointer<MainWindow> parent;
    QPointer<QMessageBox> warningMes;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// ---------------------------------------------------------------- main window

class MainWindow : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    MainWindow();
    // An empty window: `build` makes it. The start-up shows the start page
    // first and builds the window behind it.
    struct BuildLater {};
    explicit MainWindow(BuildLater);
    // Builds the whole window, as the plain constructor does; once.
    void build();
    bool isBuilt() const { return m_built; }
    ~MainWindow() override;

    // --- state and slots
    void timerTimeout();
    void setExamImage();
    int getCount();
    void UserLoginClick(const QString &i = QString());
    void initUI(MainWindow *MainWindow);
    void LogoClick();
    void closeChatBotView(QMouseEvent *event = nullptr);
    void changeToolbarButtonActive(bool activeState);
    void errorMoved(int pos, int index);
    void tabChanged();
    // Drops the stored errors of an editor whose tab has been removed.
    void tabClosed(CodeEditor *closed);
    void closeErrorConsole();
    // Closes the current editor tab, never the window.
    void close();
    void undo();
    void redo();
    void zoomIn();
    void zoomOut();
    void removeItemClick();

    // Open exams among `exams` at the local time `now` (started_at null,
    // start strictly before, due strictly after).
    static int countOpenExams(const nlohmann::ordered_json &exams, const std::function<QDateTime()> &now);
    // "2021-05-03T14:30:00" or "2021-05-03 14:30:00" as a local date-time;
    // an invalid QDateTime when the text does not read.
    static QDateTime readExamTime(const QString &text);

    // --- commands (kivra_commands*.cpp)
    // New, open and the user folder. `open` and `openFile` give true once a
    // file was tried (or the dialog cancelled) and none while a started
    // exam refuses them.
    void new_();
    std::optional<bool> open(std::optional<int> starter = std::nullopt, const QString &getPath = QString());
    std::optional<bool> openFile(const QString &filePath);
    // True when the text reached its file.
    bool save();
    bool saveAs();
    // True when the example was written and its tab opened.
    bool saveAsExample();
    void onPrint();
    void history();
    void onClickRecentItem(QListWidgetItem *item);
    void loadRecents();
    void showSettings();
    void showPackage();
    void showLicense();
    void showHelp();
    void help();
    void sendCloud();
    void installCloud();
    void sendTeacher();
    void kivraBox();
    void interpreter();
    void terminal();
    void run();
    // Deletes the run-error file `directory`, runs `command` through the
    // system shell and waits for it about one second at most; a shell that
    // is still running (a terminal kept open) is left to end by itself.
    void command(const QString &command, const QString &directory);
    // One tick of the run-result poll for the editor that ran.
    void showMessage(CodeEditor *textpad, const QString &directory);
    void currentErrorsChange();
    void chatbotAddErrorMessage(const DiagnosticList &errorMessages);
    void chatbotErrorButtonsClear();
    // Records the errors of a check (a map whose "diagnostics" holds them) as
    // one "Hata" record of the action log; a record with neither "satir" nor
    // a range counts as line 0. Throws for a diagnostic without "message" or
    // "file".
    void errorgridlog(const nlohmann::ordered_json &hata_listesi_0);
    // Copies the current editor's text into Data/CodeDataset; the new
    // file's path. Throws std::runtime_error when it cannot be written.
    QString addCodeData();
    QString addCodeData(const QString &text);
    void onSearch();
    void refresh(CodeEditor *textPad = nullptr);
    void centerOnScreen();
    void log_messenger(const QString &some_info);
    void control();
    void exams();
    void loadExams();
    void onClickExamItem(QListWidgetItem *item);
    void fetchExams();
    // The badge refresh nobody asked for (the timer's, the one after a
    // restored sign-in): the exam list is asked for in the background and
    // the badge redrawn when it comes, as `setExamImage` would. While one is
    // waiting, another starts none; a reply that comes after a sign-out, a
    // new sign-in or a newer request is dropped.
    void refreshExamBadgeInBackground();
    bool examRefreshWaiting() const { return m_examRefreshWaiting; }

    // --- what the editors ask of their window
    QTabWidget *hostNotebook() override;
    QStatusBar *hostStatusBar() override;
    QWidget *hostWindow() override;
    void hostRefresh(QWidget *editor) override;
    void hostCodeViewUpdate(QsciScintilla *editor) override;
    void hostOnCode() override;

    // Where the save-as dialog asks; tests replace it (an empty text cancels).
    static void setSaveAsPicker(std::function<QString(QWidget *, const QString &)> picker);
    // The same for the open dialog.
    static void setOpenPicker(std::function<QString(QWidget *, const QString &)> picker);
    // How the print dialog runs (its result code); empty: exec().
    static void setPrintDialogRunner(std::function<int(QPrintDialog *)> runner);
    // How the help, licence, find, settings and package dialogs run; empty:
    // exec().
    static void setDialogRunner(std::function<int(QDialog *)> runner);
    // A started exam refuses new and open, with its message box.
    bool examRefuses();

    // --- members, in the order construction makes them
    QString token;                 // null while signed out
    QPointer<examClassic::ExamWindow> ExamWindow; // the open exam window
    QString openExam;              // null while no exam window is open
    nlohmann::ordered_json examList = nlohmann::ordered_json::array();
    int exCount = 0;
    QString falseDataBase = QStringLiteral("");
    int activeErrorCount = 0;
    int previousErrorCount = 0;
    HoverButton *btnRun = nullptr;
    QHBoxLayout *hBoxLayout = nullptr;
    LoginWindow *loginWindow = nullptr;
    std::unique_ptr<Configuration> c;
    QString log;
    QMenuBar *header = nullptr;
    QVBoxLayout *vBoxLayout = nullptr;
    QLabel *lbl_img_logo = nullptr;
    TabMenu *tab_widget = nullptr;
    UserLabel *lbl_exam = nullptr;
    QLabel *lbl_exam_text = nullptr;
    UserLabel *lbl_img_user = nullptr;
    QHBoxLayout *hBoxLayout2 = nullptr;
    QSplitter *splitter = nullptr;
    QSplitter *splitterV = nullptr;
    tabwidget::TabWidget *notebook = nullptr;
    CodeView *codeView = nullptr;
    UcLMMenus *menus = nullptr;
    UcChatBotView *chatbotview = nullptr;
    QPointer<CodeEditor> textPad;
    errorconsole::ErrorConsole *errorConsole = nullptr;
    QLabel *label_robot = nullptr;
    writeLog *logAndInd = nullptr;
    toolbar::ToolBar *toolbar = nullptr;
    QStatusBar *statusBar = nullptr;
    error_outputs_to_db *errorToDb = nullptr;
    RecentManager *rm = nullptr;
    int time_left_int = DURATION_INT;
    QTimer *timer = nullptr;
    QString removeItemPath;

    // --- state of the commands (kivra_commands*.cpp)
    // True when the console held rows right after this run's type check.
    bool styntaxError = false;
    // The recent-file popup and its parts, while it exists.
    QPointer<QDialog> historyWindow;
    QFont font_history_menu;
    QPointer<QLabel> lbl_title_recent;
    QPointer<QListWidget> lw_recent;
    QPointer<QWidget> emptyrecent;
    // The exam popup and its parts, while it exists.
    QPointer<QDialog> examWindow;
    QFont font_exam_menu;
    QPointer<QLabel> lbl_title_exam;
    QPointer<QListWidget> lw_exams;

    // The picture resource the badge shows now (for tests and the look).
    QString examImage;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_built = false;
    std::unique_ptr<CodeView> m_codeView;
    std::unique_ptr<writeLog> m_logAndInd;
    std::unique_ptr<error_outputs_to_db> m_errorToDb;
    std::shared_ptr<RecentManager> m_rm;
    // The run: the editor that ran, the text its check saw, whether this
    // run's copy into the code dataset was tried, and the poll timer that
    // `timer` names (the badge timer is the window's child and never goes).
    QPointer<CodeEditor> m_runEditor;
    QString m_runText;
    bool m_codeDataTried = false;
    std::unique_ptr<QTimer> m_pollTimer;
    // Draws the exam badge from the list held now: what `setExamImage`
    // does once its request is over.
    void showExamBadge();
    bool m_examRefreshWaiting = false;
    quint64 m_examRequests = 0; // exam-list requests sent so far
};

} // namespace kivra
