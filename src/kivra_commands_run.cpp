// The run of the current file and what it leaves behind: the command line
// from the run template, the shell that starts the terminal, the type check,
// the run-result poll that reads the run-error file, and the hand-over of
// errors to the action log, the chat-bot panel and the code dataset.
//
// The run-error file is written by the interpreter itself: Bin/kivra_site
// holds a sitecustomize module that the run's environment puts first on
// PYTHONPATH. For the script the editor ran it writes the traceback the
// learner sees in the terminal to hata.txt in this program's private folder
// inside the temporary folder, at once and whole (a rename), so the first
// non-empty file a tick finds is complete. Neither side follows a link there.
#include "kivra_commands.h"

#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/error_outputs_to_db.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "kivra.h"
#include "safefiles.h"
#include "tabwidget.h"
#include "textrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace kivra {

// ============================================================== helpers

namespace commands {

QString runErrorFile()
{
    // A folder of this program's own: another account's leftover file or a
    // planted link in the shared temporary folder never meets the run, and
    // two editors of one account never take each other's errors.
    const QString folder = safefiles::privateTempFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/hata.txt");
}

QString runErrorWriterDir()
{
    const QString shipped = Configuration::getHomeDir() + QStringLiteral("Bin/kivra_site");
    if (!shipped.contains(QLatin1Char(':')))
        return shipped;
    // A ":" would split PYTHONPATH and the writer would never load: a copy
    // goes where the path holds none.
    const QString folder = safefiles::privateFolderWithoutColon();
    if (folder.isEmpty())
        return shipped;
    const QString copy = folder + QStringLiteral("/kivra_site");
    const QString module = QStringLiteral("/sitecustomize.py");
    QDir().mkpath(copy);
    QFile::remove(copy + module);
    if (!QFile::copy(shipped + module, copy + module))
        return shipped;
    return copy;
}

QString konsoleChangesPath(const QString &tmpl, const QString &path, const QProcessEnvironment &env)
{
    const QString program = tmpl.trimmed().section(QLatin1Char(' '), 0, 0);
    if (program.section(QLatin1Char('/'), -1) != QLatin1String("konsole"))
        return QString();
    // Any name after a "$" whose leading part is a set variable counts, so
    // the refusal holds whichever letters konsole takes into the name.
    for (int i = path.indexOf(QLatin1Char('$')); i >= 0; i = path.indexOf(QLatin1Char('$'), i + 1)) {
        int end = i + 1;
        while (end < path.size()
               && (path.at(end) == QLatin1Char('_') || (path.at(end).unicode() < 128 && path.at(end).isLetterOrNumber())))
            ++end;
        for (int stop = end; stop > i + 1; --stop) {
            const QString name = path.mid(i + 1, stop - i - 1);
            if (!name.at(0).isDigit() && env.contains(name))
                return QLatin1Char('$') + name;
        }
    }
    return QString();
}

QProcessEnvironment runEnvironment(const QString &script, const QString &errorFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString old = env.value(QStringLiteral("PYTHONPATH"));
    const QString writer = runErrorWriterDir();
    env.insert(QStringLiteral("PYTHONPATH"), old.isEmpty() ? writer : writer + QLatin1Char(':') + old);
    env.insert(QStringLiteral("KIVRA_RUN_ERROR_FILE"), errorFile);
    env.insert(QStringLiteral("KIVRA_RUN_FILE"), script.isEmpty() ? QString() : QFileInfo(script).absoluteFilePath());
    return env;
}

namespace {
// The path for sh's single quotes: 'it'\''s'.
QString singleQuoted(const QString &path)
{
    QString inner = path;
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}
} // namespace

QString fillRunTemplate(const QString &tmpl, const QString &path)
{
    const QString inner = singleQuoted(path);
    // Where "{}" stands for the outer shell decides the second quoting.
    QString inDouble;
    for (const QChar ch : inner) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('$') || ch == QLatin1Char('"') || ch == QLatin1Char('`'))
            inDouble += QLatin1Char('\\');
        inDouble += ch;
    }
    QString inSingle = inner;
    inSingle.replace(QLatin1Char('\''), QStringLiteral("'\\''"));

    enum { Plain, Single, Double } state = Plain;
    QString out;
    for (int i = 0; i < tmpl.size(); ++i) {
        const QChar ch = tmpl.at(i);
        if (ch == QLatin1Char('{') && i + 1 < tmpl.size() && tmpl.at(i + 1) == QLatin1Char('}')) {
            out += state == Double ? inDouble : state == Single ? inSingle : inner;
            ++i;
            continue;
        }
        out += ch;
        if (state == Plain) {
            if (ch == QLatin1Char('\\') && i + 1 < tmpl.size())
                out += tmpl.at(++i);
            else if (ch == QLatin1Char('\''))
                state = Single;
            else if (ch == QLatin1Char('"'))
                state = Double;
        } else if (state == Single) {
            if (ch == QLatin1Char('\''))
                state = Plain;
        } else {
            if (ch == QLatin1Char('\\') && i + 1 < tmpl.size())
                out += tmpl.at(++i);
            else if (ch == QLatin1Char('"'))
                state = Plain;
        }
    }
    return out;
}

QString satirOf(const QString &errorOutput)
{
    // As the slice text[start:start + text[start:].find(",")] would cut it.
    const int start = errorOutput.indexOf(QStringLiteral("line ")) + 5;
    const int comma = start <= errorOutput.size() ? errorOutput.indexOf(QLatin1Char(','), start) : -1;
    const int end = comma < 0 ? start - 1 : comma;
    if (end <= start)
        return QString("");
    return errorOutput.mid(start, end - start);
}

bool pythonRejects(const QByteArray &source)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return false;
    QProcess p;
    p.start(python, {QStringLiteral("-I"), QStringLiteral("-c"),
                     QStringLiteral("import sys\ncompile(sys.stdin.buffer.read(), '<kivra>', 'exec')")});
    if (!p.waitForStarted(5000))
        return false;
    p.write(source);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() != 0;
}

namespace {
std::function<qint64()> &numberSource()
{
    static std::function<qint64()> source;
    return source;
}
} // namespace

void setCodeDataNumberSource(std::function<qint64()> source)
{
    numberSource() = std::move(source);
}

qint64 drawCodeDataNumber()
{
    if (numberSource())
        return numberSource()();
    std::uniform_int_distribution<qint64> draw(10000000000LL, 99999999999LL);
    return draw(*QRandomGenerator::global());
}

} // namespace commands

namespace {
void printLine(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
} // namespace

// ================================================================= run

void MainWindow::run()
{
    // The previous run's poll ends first: it must not copy or explain
    // anything on behalf of this run.
    if (m_pollTimer)
        m_pollTimer->stop();

    falseDataBase = QStringLiteral("");
    errorConsole->message.reset();
    errorConsole->clear();
    if (splitterV->count() > 1)
        splitterV->handle(1)->setEnabled(true);
    if (!textPad)
        return;
    QPointer<CodeEditor> editor = textPad;
    const bool saved = save();
    if (!editor)
        return;
    const QString filename = editor->filename;
    if (filename.isEmpty()) {
        statusBar->showMessage(QStringLiteral("Dosya adı olmadan çalıştırılamaz!"), 3000);
        return;
    }
    if (!saved) {
        // The file on disk is not the text in the editor: running it would
        // show errors of another program.
        statusBar->showMessage(QStringLiteral("Dosya kaydedilemediği için çalıştırılamadı!"), 3000);
        return;
    }

    QString runTemplate;
    try {
        Configuration conf;
        runTemplate = conf.getRun(conf.getSystem());
    } catch (const SettingsError &e) {
        if (e.kind() == SettingsError::MissingKey || e.kind() == SettingsError::MissingSection)
            statusBar->showMessage(QStringLiteral("Çalıştırılamadı: ayarlarda bu sistem için bir çalıştırma komutu yok!"),
                                   3000);
        else
            statusBar->showMessage(QStringLiteral("Çalıştırılamadı: ") + e.text(), 3000);
        return;
    }
    const QString text = editor->text();
    // Only the Windows template changes for a text Python refuses, so the
    // interpreter is asked only when the template holds "cmd.exe". The
    // learner's path is no part of the template and stays as it is.
    if (runTemplate.contains(QStringLiteral("cmd.exe")) && commands::pythonRejects(text.toUtf8()))
        runTemplate.replace(QStringLiteral("cmd.exe"), QStringLiteral("/min cmd.exe"));
    const QString variable = commands::konsoleChangesPath(
        runTemplate, filename, commands::runEnvironment(filename, commands::runErrorFile()));
    if (!variable.isEmpty()) {
        statusBar->showMessage(QStringLiteral("Çalıştırılamadı: konsole, dosyanın yolundaki \"%1\" sözcüğünü bir "
                                              "değişkenin değeriyle değiştirip başka bir dosyayı çalıştırırdı. "
                                              "Dosyayı yolunda \"$\" olmayan bir yere kaydedin.")
                                   .arg(variable),
                               5000);
        return;
    }
    const QString commandLine = commands::fillRunTemplate(runTemplate, filename);

    if (logAndInd)
        logAndInd->clearIndıcator(editor);
    logfunc(QStringLiteral("Eylem: Çalıştır"), filename, "", this);

    m_runEditor = editor;
    m_runText = text;
    m_codeDataTried = false;
    command(commandLine, commands::runErrorFile());

    if (logAndInd && editor)
        logAndInd->parser(editor);

    // A new poll timer replaces the previous one; the badge timer, the
    // window's child, is never the one that goes.
    if (m_pollTimer) {
        m_pollTimer->disconnect();
        m_pollTimer.release()->deleteLater();
    }
    m_pollTimer = std::make_unique<QTimer>();
    timer = m_pollTimer.get();
    connect(timer, &QTimer::timeout, this, [this] { showMessage(m_runEditor, commands::runErrorFile()); });
    timer->start(1);

    currentErrorsChange();
    styntaxError = errorConsole->tableWidget->rowCount() > 0;
    if (activeErrorCount == 0 && previousErrorCount > 0)
        chatbotview->ErrorButtonsClear(true);
}

void MainWindow::command(const QString &commandLine, const QString &directory)
{
    // A leftover file, or a link planted in its place, goes (the link itself,
    // never what it points to).
    const QFileInfo left(directory);
    if (left.isSymLink() || left.isFile())
        QFile::remove(directory);
    auto *shell = new QProcess;
    shell->setProcessEnvironment(commands::runEnvironment(m_runEditor ? m_runEditor->filename : QString(), directory));
    shell->setProcessChannelMode(QProcess::ForwardedChannels);
    shell->setInputChannelMode(QProcess::ForwardedInputChannel);
    // The shell lives on until it ends, also after the window has gone, so a
    // terminal kept open is never taken down with it.
    connect(shell, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), shell, &QObject::deleteLater);
    connect(shell, &QProcess::errorOccurred, shell, [shell](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            shell->deleteLater();
    });
    shell->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
    // A terminal that stays in the foreground (xterm -hold) never returns:
    // wait about a second, then go on with the check and the poll.
    if (shell->waitForFinished(1000))
        shell->deleteLater();
}

// ============================================================ the poll

void MainWindow::showMessage(CodeEditor *textpad, const QString &directory)
{
    if (!textpad) {
        // The editor that ran has gone: nothing can be attributed to it.
        if (m_pollTimer)
            m_pollTimer->stop();
        return;
    }
    QPointer<CodeEditor> editor = textpad;
    const QString filename = textpad->filename;
    // The tab of the editor that ran may have been closed meanwhile: its
    // error output is still stored, but nothing is shown, marked or handed
    // to the chat-bot for an editor no tab holds.
    const bool inTab = notebook && notebook->indexOf(textpad) >= 0;
    const QFileInfo info(directory);
    if (info.isSymLink()) {
        // Not the writer's: whatever it points to is never read as an error.
        QFile::remove(directory);
    } else if (info.isFile() && info.size() != 0) {
        try {
            QByteArray bytes;
            QString why;
            if (!safefiles::readNoFollow(directory, &bytes, &why))
                throw std::runtime_error(why.toStdString());
            QString text;
            // A file that is not UTF-8 is read with replacement characters
            // rather than tried again every millisecond.
            if (!textrules::decodeUtf8Strict(bytes, &text, nullptr))
                text = textrules::decodeUtf8Lenient(bytes);
            QFile::remove(directory);
            if (!text.endsWith(QStringLiteral("^C"))) {
                try {
                    errorToDb->writeNewLog(filename, text);
                } catch (const std::exception &e) {
                    printLine(QStringLiteral("error output store: ") + QString::fromUtf8(e.what()));
                }
                if (logAndInd && logAndInd->cmdControl == 2 && editor && inTab) {
                    const std::optional<QString> shown = logAndInd->showCmdMessage(text, editor);
                    if (shown) {
                        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
                        entry["file"] = filename.toStdString();
                        entry["message"] = shown->toStdString();
                        // The line that raised, as the explanation names it.
                        const auto raising = writeLog::raisingFrame(text, filename);
                        entry["satir"] = (raising ? QString::number(raising->line) : commands::satirOf(text))
                                             .toStdString();
                        nlohmann::ordered_json report = nlohmann::ordered_json::object();
                        report["diagnostics"] = nlohmann::ordered_json::array({entry});
                        errorgridlog(report);
                    }
                }
                if (m_pollTimer)
                    m_pollTimer->stop();
            }
        } catch (const std::exception &) {
            // Tried again at the next tick (the timer keeps running); nothing
            // is printed, so a file that stays unreadable fills no log.
        }
    }
    if (!editor || !inTab)
        return;

    try {
        if (!styntaxError)
            currentErrorsChange();
        bool chatbotOn = false;
        try {
            chatbotOn = c->getChatbotStatusEnabled() == QStringLiteral("True");
        } catch (const SettingsError &) {
            // Without the setting the errors stay in the console.
        }
        const bool handOver = errorConsole->message && activeErrorCount > 0 && chatbotOn;
        if (handOver) {
            chatbotAddErrorMessage(*errorConsole->message);
            if (m_pollTimer)
                m_pollTimer->stop();
        } else {
            if (!chatbotview->answerButton)
                chatbotErrorButtonsClear();
            if (logAndInd && logAndInd->cmdControl == 2 && falseDataBase.isEmpty() && !m_codeDataTried) {
                // One try per run: a copy that fails is not repeated every
                // millisecond.
                m_codeDataTried = true;
                falseDataBase = addCodeData(m_runText);
            }
        }
    } catch (const std::exception &e) {
        printLine(QStringLiteral("run poll: ") + QString::fromUtf8(e.what()));
    }
}

// ==================================================== hand-over operations

void MainWindow::currentErrorsChange()
{
    previousErrorCount = activeErrorCount;
    activeErrorCount = errorConsole->tableWidget->rowCount();
}

void MainWindow::chatbotAddErrorMessage(const DiagnosticList &errorMessages)
{
    chatbotview->textEdit_message->append(QStringLiteral("\n"));
    QStringList lines;
    if (CodeEditor *editor = m_runEditor ? m_runEditor.data() : textPad.data())
        lines = editor->text().split(QLatin1Char('\n'));
    const std::optional<bool> opened =
        chatbotview->RunErrorMessage(errorMessages, lines, m_runEditor ? m_runEditor.data() : textPad.data());
    if (opened.value_or(false))
        label_robot->hide();
    chatbotview->textEdit_message->append(QStringLiteral("\n"));
}

void MainWindow::chatbotErrorButtonsClear()
{
    chatbotview->ErrorButtonsClear();
}

void MainWindow::errorgridlog(const nlohmann::ordered_json &hata_listesi_0)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    int counter = 0;
    const auto found = hata_listesi_0.find("diagnostics");
    const nlohmann::ordered_json none = nlohmann::ordered_json::array();
    const nlohmann::ordered_json &diagnostics = found != hata_listesi_0.end() && found->is_array() ? *found : none;
    for (const auto &d : diagnostics) {
        if (!d.is_object() || !d.contains("message") || !d.contains("file"))
            throw std::runtime_error("errorgridlog: a diagnostic without message or file");
        ++counter;
        const auto &m = d.at("message");
        std::string message = m.is_string() ? m.get<std::string>() : m.dump();
        message.erase(std::remove(message.begin(), message.end(), '"'), message.end());
        message.erase(std::remove(message.begin(), message.end(), '\''), message.end());
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["mesaj"] = message;
        entry["dosya"] = d.at("file");
        if (d.contains("satir")) {
            entry["satir"] = d.at("satir");
        } else {
            // A record without a range counts as the first line.
            const auto range = d.find("range");
            if (range != d.end() && range->is_object() && range->contains("start") && (*range)["start"].is_object()
                && (*range)["start"].contains("line"))
                entry["satir"] = (*range)["start"]["line"];
            else
                entry["satir"] = 0;
        }
        list["hata_" + std::to_string(counter)] = entry;
    }
    logfunc(QStringLiteral("Hata"), QString(""), list, this);
}

QString MainWindow::addCodeData()
{
    return addCodeData(textPad ? textPad->text() : QString());
}

QString MainWindow::addCodeData(const QString &text)
{
    QString home = Configuration::getHomeDir();
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    const QString folder = home + QStringLiteral("/Data/CodeDataset");
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw std::runtime_error((folder + QStringLiteral(" oluşturulamadı")).toStdString());
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QByteArray bytes = text.toUtf8();
    for (int tries = 0; tries < 1000; ++tries) {
        const QString name = QString::number(commands::drawCodeDataNumber()) + QStringLiteral(".py");
        if (names.contains(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        // Files are only ever added: one that appeared meanwhile is kept.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                continue;
            throw std::runtime_error((path + QStringLiteral(": ") + f.errorString()).toStdString());
        }
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            const QString why = f.errorString();
            f.close();
            f.remove();
            throw std::runtime_error((path + QStringLiteral(": ") + why).toStdString());
        }
        f.close();
        if (f.error() != QFileDevice::NoError)
            throw std::runtime_error((path + QStringLiteral(": ") + f.errorString()).toStdString());
        return path;
    }
    throw std::runtime_error((folder + QStringLiteral(": boş bir ad bulunamadı")).toStdString());
}

} // namespace kivra
