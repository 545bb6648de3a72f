// The main window's commands in their least form: enough to make, open, save
// and close files, run a script in a terminal and reach the find dialog.
// The commands module replaces this file with the full commands.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/MessageBox/messagebox.h"
#include "codeview.h"
#include "kivra.h"
#include "runthread.h"
#include "tabwidget.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QTextStream>
#include <algorithm>
#include <stdexcept>

namespace kivra {

namespace {
std::function<QString(QWidget *, const QString &)> &saveAsPicker()
{
    static std::function<QString(QWidget *, const QString &)> picker;
    return picker;
}

QString pickSavePath(QWidget *parent, const QString &title)
{
    if (saveAsPicker())
        return saveAsPicker()(parent, title);
    return QFileDialog::getSaveFileName(parent, title, QDir::homePath(), QStringLiteral("Python scripts (*.py)"));
}

QString baseName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Writes the text as UTF-8; the system's reason on failure.
bool writeText(const QString &path, const QString &text, QString *why)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        *why = f.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        *why = f.errorString();
        return false;
    }
    return true;
}
} // namespace

void MainWindow::setSaveAsPicker(std::function<QString(QWidget *, const QString &)> picker)
{
    saveAsPicker() = std::move(picker);
}

void MainWindow::new_()
{
    auto *editor = new CodeEditor(this, logAndInd, menus);
    notebook->newTab(editor);
    notebook->setCurrentIndex(notebook->count() - 1);
    textPad = editor;
    notebook->textPad = editor;
    changeToolbarButtonActive(true);
}

void MainWindow::open(std::optional<int>, const QString &getPath)
{
    if (ExamWindow) {
        CustomizeMessageBox_Ok(QStringLiteral("Sınav sırasında dosya açılamaz."), QMessageBox::Warning);
        return;
    }
    QString path = getPath;
    if (path.isEmpty())
        path = QFileDialog::getOpenFileName(this, QStringLiteral("Aç"), QDir::homePath(),
                                            QStringLiteral("Python scripts (*.py)"));
    if (path.isEmpty())
        return;
    openFile(path);
}

void MainWindow::openFile(const QString &filePath)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly)) {
        statusBar->showMessage(f.errorString(), 3000);
        return;
    }
    const QString text = QString::fromUtf8(f.readAll());
    auto *editor = new CodeEditor(this, logAndInd, menus);
    editor->filename = QFileInfo(filePath).absoluteFilePath();
    // Loading the text is no change of the tab that is current now.
    editor->blockSignals(true);
    editor->setText(text);
    editor->blockSignals(false);
    notebook->newTab(editor);
    notebook->setCurrentIndex(notebook->count() - 1);
    textPad = editor;
    notebook->textPad = editor;
    changeToolbarButtonActive(true);
    logfunc(QStringLiteral("Eylem: Aç"), editor->filename, "", this);
}

bool MainWindow::save()
{
    if (!textPad)
        return false;
    if (textPad->filename.isEmpty())
        return saveAs();
    QString why;
    if (!writeText(textPad->filename, textPad->text(), &why)) {
        statusBar->showMessage(why, 3000);
        return saveAs();
    }
    statusBar->showMessage(textPad->filename + QStringLiteral(" kaydedildi"), 3000);
    const int i = notebook->indexOf(textPad);
    if (i >= 0)
        notebook->setTabText(i, baseName(textPad->filename));
    return true;
}

bool MainWindow::saveAs()
{
    if (!textPad)
        return false;
    const QString path = pickSavePath(this, QStringLiteral("Kaydet"));
    if (path.isEmpty())
        return false;
    QString why;
    if (!writeText(path, textPad->text(), &why)) {
        statusBar->showMessage(why, 3000);
        return false;
    }
    textPad->filename = path;
    const int i = notebook->indexOf(textPad);
    if (i >= 0) {
        notebook->setTabText(i, baseName(path));
        notebook->setTabToolTip(i, path);
    }
    statusBar->showMessage(path + QStringLiteral(" kaydedildi"), 3000);
    refresh(textPad);
    return true;
}

namespace {
void notYet(QStatusBar *bar)
{
    bar->showMessage(QStringLiteral("Bu komut henüz kullanılamıyor."), 3000);
}
} // namespace

void MainWindow::saveAsExample() { notYet(statusBar); }
void MainWindow::onPrint() { notYet(statusBar); }
void MainWindow::history() { notYet(statusBar); }
void MainWindow::onClickRecentItem(const QString &filePath)
{
    removeItemPath = filePath;
    if (QFileInfo::exists(filePath))
        openFile(filePath);
}
void MainWindow::loadRecents() {}
void MainWindow::showSettings() { notYet(statusBar); }
void MainWindow::showPackage() { notYet(statusBar); }
void MainWindow::showLicense() { notYet(statusBar); }
void MainWindow::showHelp() { notYet(statusBar); }
void MainWindow::help() { notYet(statusBar); }
void MainWindow::sendCloud() { notYet(statusBar); }
void MainWindow::installCloud() { notYet(statusBar); }
void MainWindow::sendTeacher() { notYet(statusBar); }
void MainWindow::kivraBox() { notYet(statusBar); }
void MainWindow::terminal() { notYet(statusBar); }

void MainWindow::interpreter()
{
    try {
        Configuration conf;
        (new RunThread(conf.getInterpreter(conf.getSystem())))->start();
    } catch (const std::exception &e) {
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}

void MainWindow::run()
{
    if (!textPad)
        return;
    save();
    if (textPad->filename.isEmpty()) {
        statusBar->showMessage(QStringLiteral("Dosya adı olmadan çalıştırılamaz!"), 3000);
        return;
    }
    try {
        Configuration conf;
        // The path is quoted for the two shells that read the template.
        QString inner = textPad->filename;
        inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        inner = QLatin1Char('\'') + inner + QLatin1Char('\'');
        QString outer;
        for (const QChar ch : inner) {
            if (ch == QLatin1Char('\\') || ch == QLatin1Char('$') || ch == QLatin1Char('"') || ch == QLatin1Char('`'))
                outer += QLatin1Char('\\');
            outer += ch;
        }
        QString command = conf.getRun(conf.getSystem());
        command.replace(QStringLiteral("{}"), outer);
        logfunc(QStringLiteral("Eylem: Çalıştır"), textPad->filename, "", this);
        (new RunThread(command))->start();
    } catch (const std::exception &e) {
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}

void MainWindow::onSearch()
{
    if (!textPad)
        return;
    FindReplaceDialog dialog(this, textPad);
    dialog.exec();
}

void MainWindow::refresh(CodeEditor *editor)
{
    if (!editor)
        return;
    textPad = editor;
    if (!editor->filename.isEmpty()) {
        const QString folder = QFileInfo(editor->filename).absolutePath();
        if (!QDir::setCurrent(folder))
            statusBar->showMessage(QStringLiteral("Klasöre geçilemedi: ") + folder, 3000);
        setWindowTitle(editor->filename);
        codeView->refresh();
    } else {
        setWindowTitle(QStringLiteral("KiVra Kod Editörü"));
    }
}

void MainWindow::centerOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect r = screen->geometry();
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    move(floorDiv(r.width() - geometry().width(), 2), floorDiv(r.height() - geometry().height(), 2));
}

void MainWindow::log_messenger(const QString &some_info)
{
    logfunc(some_info, QString(""), "", this);
}

void MainWindow::errorgridlog(const nlohmann::ordered_json &hata_listesi_0)
{
    nlohmann::ordered_json errors = nlohmann::ordered_json::object();
    int counter = 0;
    const auto list = hata_listesi_0.find("diagnostics");
    if (list != hata_listesi_0.end() && list->is_array()) {
        for (const auto &d : *list) {
            if (!d.is_object() || !d.contains("message") || !d.contains("file"))
                throw std::runtime_error("errorgridlog: a diagnostic without message or file");
            nlohmann::ordered_json line;
            if (d.contains("satir"))
                line = d["satir"];
            else if (d.contains("range") && d["range"].is_object() && d["range"].contains("start")
                     && d["range"]["start"].is_object() && d["range"]["start"].contains("line"))
                line = d["range"]["start"]["line"];
            else
                throw std::runtime_error("errorgridlog: a diagnostic without a line");
            std::string message = d["message"].is_string() ? d["message"].get<std::string>() : d["message"].dump();
            message.erase(std::remove(message.begin(), message.end(), '"'), message.end());
            message.erase(std::remove(message.begin(), message.end(), '\''), message.end());
            ++counter;
            nlohmann::ordered_json entry;
            entry["mesaj"] = message;
            entry["dosya"] = d["file"];
            entry["satir"] = line;
            errors["hata_" + std::to_string(counter)] = entry;
        }
    }
    logfunc(QStringLiteral("Hata"), QString(""), errors, this);
}

void MainWindow::control()
{
    if (token.isNull())
        CustomizeMessageBox_Yes_No(QStringLiteral("Sınavlarınızı görebilmek için <b>giriş</b> yapmanız "
                                                  "gerekmektedir. Giriş yapmak istermisiniz?"),
                                   [this] { UserLoginClick(); });
}

void MainWindow::exams()
{
    setExamImage();
    control();
}

void MainWindow::fetchExams()
{
    // Without a web-service client there is nothing to ask; the list stays.
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every tab is closed from the first, each with its save question. A tab
    // whose text could not be saved after "Evet" stays, and so does the
    // window, so no work is lost.
    const int n = notebook->count();
    int at = 0;
    for (int k = 0; k < n && at < notebook->count(); ++k) {
        const int before = notebook->count();
        notebook->closeTab(at);
        if (notebook->count() == before)
            ++at;
    }
    if (notebook->count() > 0)
        event->ignore();
    else
        event->accept();
}

} // namespace kivra
