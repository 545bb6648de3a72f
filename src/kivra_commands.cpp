// The main window's file, tool and dialog commands: new, open and the user
// folder, save and save as, the example program, the current-editor
// refresh, print, find, interpreter and terminal, the settings and package
// dialogs, centring, the action-log hand-over, closing, help and licence.
// The run and its poll are in kivra_commands_run.cpp, the recent-file popup
// in kivra_commands_recent.cpp.
#include "kivra_commands.h"

#include "Components/ExamProcesses/examwindow.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/MessageBox/messagebox.h"
#include "Components/StartPage/recentmanager.h"
#include "Components/TopMenu/Help/gpldialog.h"
#include "Components/TopMenu/Help/helpdialog.h"
#include "Components/TopMenu/Settings/pmdialog.h"
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "codeview.h"
#include "kivra.h"
#include "runthread.h"
#include "safefiles.h"
#include "tabwidget.h"
#include "textrules.h"
#include "ui/screenfit.h"
#include "ui/sharedgl.h"

#include <Qsci/qsciprinter.h>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QTextCodec>
#include <QUrl>
#include <QWebEngineView>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kivra {

// ================================================================ helpers


namespace {
using Picker = std::function<QString(QWidget *, const QString &)>;

Picker &saveAsPicker()
{
    static Picker picker;
    return picker;
}

Picker &openPicker()
{
    static Picker picker;
    return picker;
}

const QString pythonFilter = QStringLiteral("Python scripts (*.py)");

QString pickSavePath(QWidget *parent, const QString &caption, const QString &folder,
                     const QString &suggested = QString())
{
    if (saveAsPicker())
        return saveAsPicker()(parent, caption);
    QFileDialog dialog(parent, caption, folder, pythonFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString pickOpenPath(QWidget *parent, const QString &caption, const QString &folder)
{
    if (openPicker())
        return openPicker()(parent, caption);
    QFileDialog dialog(parent, caption, folder, pythonFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// Writes the text as UTF-8, unchanged; true only once it is in the file and
// the file is closed. `why` gets the system's reason otherwise.
bool writeText(const QString &path, const QString &text, QString *why)
{
    QSaveFile f(path);
    // A file in a folder that is not writable can still be replaced in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly)) {
        *why = path + QStringLiteral(" yazılamadı: ") + f.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        *why = path + QStringLiteral(" yazılamadı: ") + f.errorString();
        return false;
    }
    return true;
}

// Reads a learner's file as strict UTF-8 with "\n" line ends; throws with a
// Turkish description.
QString readLearnerFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw std::runtime_error((path + QStringLiteral(" bir klasör; bir dosya seçin.")).toStdString());
    // A FIFO or a device would block the window while it is read.
    if (info.exists() && !info.isFile())
        throw std::runtime_error((path + QStringLiteral(" açılamadı: bu bir düz dosya değil.")).toStdString());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error((path + QStringLiteral(" açılamadı: ") + f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error((path + QStringLiteral(" okunamadı: ") + f.errorString()).toStdString());
    QString text, error;
    if (!textrules::decodeUtf8Strict(bytes, &text, &error))
        throw std::runtime_error(error.toStdString());
    // The editor's text ends at the first NUL: the file would open cut short
    // and the next save would write the cut text over it.
    if (bytes.contains('\0'))
        throw std::runtime_error(
            (path + QStringLiteral(" açılamadı: dosyada düzenleyicinin gösteremediği boş (NUL) karakterler var."))
                .toStdString());
    return textrules::toLineFeeds(text);
}

// The question before a file that the dialog has not asked about is
// replaced; true for "Evet".
bool confirmOverwrite(const QString &path)
{
    bool yes = false;
    CustomizeMessageBox_Yes_No_About(QStringLiteral("<b>%1</b> adında bir dosya zaten var.<br><br>Üzerine yazılsın mı ?"),
                                     safefiles::baseName(path), [&yes] { yes = true; }, {}, Qt::RichText);
    return yes;
}

std::function<int(QPrintDialog *)> &printDialogRunner()
{
    static std::function<int(QPrintDialog *)> runner;
    return runner;
}

std::function<int(QDialog *)> &dialogRunner()
{
    static std::function<int(QDialog *)> runner;
    return runner;
}

int runDialog(QDialog *dialog)
{
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog->exec();
}

void printLine(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
} // namespace

void MainWindow::setSaveAsPicker(std::function<QString(QWidget *, const QString &)> picker)
{
    saveAsPicker() = std::move(picker);
}

void MainWindow::setOpenPicker(std::function<QString(QWidget *, const QString &)> picker)
{
    openPicker() = std::move(picker);
}

void MainWindow::setPrintDialogRunner(std::function<int(QPrintDialog *)> runner)
{
    printDialogRunner() = std::move(runner);
}

void MainWindow::setDialogRunner(std::function<int(QDialog *)> runner)
{
    dialogRunner() = std::move(runner);
}

// ============================================================ new and open

bool MainWindow::examRefuses()
{
    if (ExamWindow && ExamWindow->isStarted) {
        CustomizeMessageBox_Ok(QStringLiteral("Aktif Sınavınız varken yeni pencere açamazsınız"),
                               QMessageBox::Critical);
        return true;
    }
    return false;
}

void MainWindow::new_()
{
    if (examRefuses())
        return;
    auto *editor = new CodeEditor(this, logAndInd, menus);
    notebook->newTab(editor);
    notebook->setCurrentIndex(notebook->count() - 1);
    textPad = editor;
    notebook->textPad = editor;
    changeToolbarButtonActive(true);
}

std::optional<bool> MainWindow::open(std::optional<int> starter, const QString &getPath)
{
    if (examRefuses())
        return std::nullopt;
    const QString folder = safefiles::userFolder();
    QString path;
    if (starter.value_or(0) != 0) {
        path = getPath;
    } else {
        path = pickOpenPath(this, QStringLiteral("Aç"), folder);
        if (path.isEmpty())
            return true;
    }
    return openFile(path);
}

std::optional<bool> MainWindow::openFile(const QString &filePath)
{
    if (examRefuses())
        return std::nullopt;
    try {
        const QString text = readLearnerFile(filePath);
        auto *editor = new CodeEditor(this, logAndInd, menus);
        editor->setText(text);
        editor->filename = filePath;
        notebook->newTab(editor);
        notebook->setCurrentIndex(notebook->count() - 1);
        notebook->textPad = editor;
        textPad = notebook->textPad;
        if (rm)
            rm->addItem(safefiles::baseName(filePath), filePath);
        logfunc(QStringLiteral("Eylem: Aç"), filePath, "", this);
    } catch (const std::exception &e) {
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
    if (notebook->count() > 0)
        changeToolbarButtonActive(true);
    return true;
}

// ============================================================== save

bool MainWindow::save()
{
    if (!textPad)
        return false;
    const QString filename = textPad->filename;
    const int index = notebook->currentIndex();
    if (filename.isEmpty())
        return saveAs();
    QString why;
    if (!writeText(filename, textPad->text(), &why)) {
        statusBar->showMessage(why, 3000);
        return saveAs();
    }
    statusBar->showMessage(filename + QStringLiteral(" kaydedildi"), 3000);
    notebook->setTabText(index, safefiles::baseName(filename));
    if (rm)
        rm->addItem(safefiles::baseName(filename), filename);
    return true;
}

bool MainWindow::saveAs()
{
    if (!textPad)
        return false;
    QPointer<CodeEditor> editor = textPad;
    const QString folder = safefiles::userFolder();
    QString path = pickSavePath(this, QStringLiteral("Kaydet"), folder);
    const QString refused = QStringLiteral("Dosya kayıt edilemedi !");
    if (path.isEmpty() || !editor) {
        statusBar->showMessage(refused, 3000);
        return false;
    }
    if (!path.endsWith(QStringLiteral(".py"))) {
        // The dialog asked about the name as typed, not about this one.
        path += QStringLiteral(".py");
        if (QFileInfo::exists(path) && !confirmOverwrite(path)) {
            statusBar->showMessage(refused, 3000);
            return false;
        }
    }
    QString why;
    if (!writeText(path, editor->text(), &why)) {
        statusBar->showMessage(why, 3000);
        return false;
    }
    statusBar->showMessage(path + QStringLiteral(" kaydedildi"), 3000);
    editor->filename = path;
    refresh(editor);
    notebook->setTabText(notebook->currentIndex(), safefiles::baseName(path));
    if (rm)
        rm->addItem(safefiles::baseName(path), path);
    return true;
}

bool MainWindow::saveAsExample()
{
    const QString folder = safefiles::userFolder();
    QString path = pickSavePath(this, QStringLiteral("Kaydet"), folder, QStringLiteral("merhabadunya.py"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QStringLiteral(".py"))) {
        path += QStringLiteral(".py");
        if (QFileInfo::exists(path) && !confirmOverwrite(path))
            return false;
    }
    try {
        QString why;
        if (!writeText(path, QStringLiteral("print(\"Merhaba Dünya\")"), &why))
            throw std::runtime_error(why.toStdString());
        statusBar->showMessage(path + QStringLiteral(" kaydedildi"), 3000);
        const QString text = readLearnerFile(path);
        auto *editor = new CodeEditor(this, logAndInd, menus);
        editor->setText(text);
        editor->filename = path;
        notebook->newTab(editor);
        notebook->setCurrentIndex(notebook->count() - 1);
        notebook->textPad = editor;
        textPad = notebook->textPad;
        if (rm)
            rm->addItem(safefiles::baseName(path), path);
        changeToolbarButtonActive(true);
        return true;
    } catch (const std::exception &e) {
        printLine(QString::fromUtf8(e.what()));
        return false;
    }
}

// ======================================================== current editor

void MainWindow::refresh(CodeEditor *editor)
{
    if (!editor)
        return;
    textPad = editor;
    const QString filename = editor->filename;
    if (filename.isEmpty()) {
        setWindowTitle(QStringLiteral("KiVra Kod Editörü"));
        return;
    }
    const int slash = filename.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : filename.left(slash);
    errno = 0;
    if (folder.isEmpty() || !QDir::setCurrent(folder)) {
        const int err = errno;
        QString reason = folder.isEmpty() ? QStringLiteral("dosya adında klasör yok")
                                          : QString::fromLocal8Bit(std::strerror(err ? err : ENOENT));
        statusBar->showMessage(QStringLiteral("Çalışma klasörü değiştirilemedi: '%1': %2").arg(folder, reason), 3000);
    } else {
        setWindowTitle(filename);
    }
    if (codeView)
        codeView->refresh();
}

// ================================================= editing and tool commands

void MainWindow::onPrint()
{
    if (!textPad)
        return;
    QPointer<CodeEditor> editor = textPad;
    QsciPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    const int result = printDialogRunner() ? printDialogRunner()(&dialog) : dialog.exec();
    if (result != QDialog::Accepted || !editor)
        return;
    editor->setPythonPrintStyle();
    try {
        printer.printRange(editor);
    } catch (const std::exception &e) {
        printLine(QString::fromUtf8(e.what()));
    }
    if (editor)
        editor->setPythonStyle();
}

void MainWindow::onSearch()
{
    if (!textPad)
        return;
    QPointer<CodeEditor> editor = textPad;
    FindReplaceDialog dialog(this, editor);
    // The dialog does not block the window: when the tab of its editor is
    // closed meanwhile, it has nothing left to work on and closes too.
    connect(notebook, &tabwidget::TabWidget::tabRemoved, &dialog, [&dialog, editor](CodeEditor *removed) {
        if (removed && removed == editor)
            dialog.reject();
    });
    runDialog(&dialog);
}

namespace {
// Starts the command line of the settings' section for this system on a
// shell-command thread; a missing line is told on the status bar.
void startTerminalCommand(QStatusBar *bar, bool interpreter)
{
    try {
        Configuration conf;
        const QString system = conf.getSystem();
        const QString line = interpreter ? conf.getInterpreter(system) : conf.getTerminal(system);
        (new RunThread(line))->start();
    } catch (const SettingsError &e) {
        const QString what = interpreter ? QStringLiteral("Python yorumlayıcısı") : QStringLiteral("Terminal");
        if (e.kind() == SettingsError::MissingKey || e.kind() == SettingsError::MissingSection)
            bar->showMessage(what + QStringLiteral(" açılamadı: ayarlarda bu sistem için bir komut yok!"), 3000);
        else
            bar->showMessage(what + QStringLiteral(" açılamadı: ") + e.text(), 3000);
    } catch (const std::exception &e) {
        bar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}
} // namespace

void MainWindow::interpreter()
{
    startTerminalCommand(statusBar, true);
}

void MainWindow::terminal()
{
    startTerminalCommand(statusBar, false);
}

void MainWindow::showSettings()
{
    try {
        SettingsDialog dialog(this, textPad);
        runDialog(&dialog);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("error show settings: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::showPackage()
{
    try {
        PMDialog dialog(this, textPad);
        runDialog(&dialog);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("error show package: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::centerOnScreen()
{
    // Centred in the area without the desktop's panels, so that a window as
    // large as that area covers it exactly and its title bar stays on screen.
    screenfit::centre(this);
}

void MainWindow::log_messenger(const QString &some_info)
{
    logfunc(some_info, QString(""), "", this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every tab is closed from the first, each with its save question. A tab
    // whose text could not be saved after "Evet", or whose question was
    // left with Escape, stays, and so does the window, so no work is lost.
    const int n = notebook->count();
    for (int k = 0; k < n && notebook->count() > 0; ++k) {
        const int before = notebook->count();
        notebook->closeTab(0);
        if (notebook->count() == before) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// ========================================================== help and licence

void MainWindow::showHelp()
{
    try {
        Configuration conf;
        std::unique_ptr<QWebEngineView> view(sharedgl::newWebView());
        const QString path = Configuration::getHomeDir() + conf.getHtmlHelpPath(QStringLiteral("html_help_path"))
                             + QStringLiteral("KiVraKilavuz/index.html");
        if (view)
            view->load(QUrl::fromLocalFile(path));
        HelpDialog dialog(this, view.get());
        if (!view)
            dialog.layout()->addWidget(sharedgl::unavailableNotice());
        view.release(); // laid out in the dialog, which owns it now
        runDialog(&dialog);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("error show help: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::showLicense()
{
    try {
        Configuration conf;
        std::unique_ptr<QWebEngineView> view(sharedgl::newWebView());
        const QString path = Configuration::getHomeDir() + conf.getLicenseFiles(QStringLiteral("license_files"))
                             + QStringLiteral("license.html");
        if (view)
            view->load(QUrl::fromLocalFile(path));
        GPLDialog dialog(this, view.get());
        if (!view)
            static_cast<QBoxLayout *>(dialog.layout())->insertWidget(0, sharedgl::unavailableNotice());
        view.release();
        runDialog(&dialog);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("error show license: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::help()
{
    // F1 on any ribbon tab opens the guide, as "Yardım" does.
    showHelp();
}

// ================================================================ cloud

namespace {

// After an upload or a send: 1 titles the tab with the new file and adds it
// to the recent files; 2 removes the file this very command created (the
// editor had none before and has one now) and takes the name back.
void settleCloudResult(MainWindow *w, CodeEditor *editor, bool hadFile)
{
    if (!editor || !w->loginWindow)
        return;
    const int code = w->loginWindow->returnValue;
    const QString path = editor->filename;
    if (code == 1 && !path.isEmpty()) {
        w->notebook->setTabText(w->notebook->currentIndex(), safefiles::baseName(path));
        if (w->rm)
            w->rm->addItem(safefiles::baseName(path), path);
    } else if (code == 2 && !hadFile && !path.isEmpty()) {
        QFile::remove(path);
        editor->filename = QString();
    }
}

// Runs `program` with `arguments` and waits for it; throws when it cannot
// start or (with `mustSucceed`) ends with a failure. Its output.
QByteArray runAndWait(const QString &program, const QStringList &arguments, bool mustSucceed)
{
    QProcess p;
    p.setProcessChannelMode(mustSucceed ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    p.start(program, arguments);
    if (!p.waitForStarted(10000))
        throw std::runtime_error((program + QStringLiteral(" başlatılamadı: ") + p.errorString()).toStdString());
    p.closeWriteChannel();
    // A folder opener that never ends must not hold the window for ever.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(1000);
        if (mustSucceed)
            throw std::runtime_error((program + QStringLiteral(" yanıt vermedi")).toStdString());
        return QByteArray();
    }
    if (mustSucceed && (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0))
        throw std::runtime_error(
            (program + QStringLiteral(" başarısız oldu (çıkış kodu %1)").arg(p.exitCode())).toStdString());
    return p.readAllStandardOutput();
}

} // namespace

void MainWindow::sendCloud()
{
    try {
        if (!loginWindow)
            throw std::runtime_error("kullanıcı paneli yok");
        QPointer<CodeEditor> editor = textPad;
        const bool hadFile = editor && !editor->filename.isEmpty();
        loginWindow->uploadCloud(editor, log);
        settleCloudResult(this, editor, hadFile);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("sendCloud: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::sendTeacher()
{
    try {
        if (!loginWindow)
            throw std::runtime_error("kullanıcı paneli yok");
        QPointer<CodeEditor> editor = textPad;
        const bool hadFile = editor && !editor->filename.isEmpty();
        loginWindow->teacherUpCloud(editor);
        settleCloudResult(this, editor, hadFile);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("sendTeacher: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::installCloud()
{
    try {
        if (!loginWindow)
            throw std::runtime_error("kullanıcı paneli yok");
        loginWindow->downloadCloud();
    } catch (const std::exception &e) {
        printLine(QStringLiteral("installCloud: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::kivraBox()
{
    try {
        const QString system = Configuration().getSystem();
        QString folder;
        QString opener;
        if (system == QLatin1String("windows")) {
            folder = QDir::homePath() + QStringLiteral("\\Documents\\KivraKutu");
            opener = QStringLiteral("explorer");
        } else {
            const QString documents = textrules::strip(QString::fromLocal8Bit(
                runAndWait(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOCUMENTS")}, true)));
            if (documents.isEmpty())
                throw std::runtime_error("xdg-user-dir bir belgeler klasörü vermedi");
            folder = documents + QStringLiteral("/KivraKutu");
            opener = QStringLiteral("xdg-open");
        }
        if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
            throw std::runtime_error((folder + QStringLiteral(" oluşturulamadı")).toStdString());
        // The folder is one argument of its own, never a shell's word.
        runAndWait(opener, {QDir::toNativeSeparators(folder)}, false);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("kivraBox: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::control()
{
    if (token.isNull())
        CustomizeMessageBox_Yes_No(QStringLiteral("Sınavlarınızı görebilmek için <b>giriş</b> yapmanız "
                                                  "gerekmektedir. Giriş yapmak istermisiniz?"),
                                   [this] { UserLoginClick(); });
}

} // namespace kivra
