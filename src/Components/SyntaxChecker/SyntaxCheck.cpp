/*
 * Turns a run of the type checker into stored records, console content and a state number. parser
 * starts the program, validates its JSON and passes it through the report rules; one shared list
 * then serves the last report and, when there are errors, also the tab's entry and the console. A
 * step that cannot go on throws through fail, and parser's catch-all answers with a single
 * message. The console methods read the store through records, for which an empty list counts as
 * no entry.
 */
#include "SyntaxCheck.h"

#include "Components/ErrorConsole/error_outputs_to_db.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/MessageBox/messagebox.h"
#include "codeeditor.h"
#include "net/webclient.h"
#include "textrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSplitter>
#include <stdexcept>

namespace {

// The pane sizes of the vertical splitter: editor tabs above, console below.
const QList<int> kConsoleOpen{500, 214};
// Both pairs add up to 714, but QSplitter spreads the real height by their ratio, so the numbers
// need not match the window. A size of 0 hides the console pane.
const QList<int> kConsoleClosed{714, 0};

// The size check keeps the root "/" intact and lets an empty string through: "/opt/app//" becomes
// "/opt/app".
QString withoutFinalSlash(QString dir)
{
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// The configuration copy placed beside the learner's file for one check; it
// goes again however the check ends, and only when this check placed it.
class PlacedConfig {
public:
    PlacedConfig() = default;
    // A copy would delete the placed file when the first of the two objects ends, while the other
    // still needs it.
    PlacedConfig(const PlacedConfig &) = delete;
    PlacedConfig &operator=(const PlacedConfig &) = delete;
    ~PlacedConfig()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    void place(const QString &from, const QString &to)
    {
        // Any entry of that name is the learner's own (a broken link too).
        const QFileInfo existing(to);
        // exists() follows links and is false for a broken one, so the link itself needs the
        // second test.
        if (existing.exists() || existing.isSymLink())
            return;
        if (!QFile::copy(from, to))
            fail(QStringLiteral("pyrightconfig.json kopyalanamadı: %1").arg(to));
        // Set only after a successful copy: the destructor takes a non-empty path as proof that
        // the file belongs to this check.
        m_path = to;
    }

private:
    QString m_path;
};

} // namespace

// ------------------------------------------------------------ DiagnosticStore

void DiagnosticStore::insert(QsciScintilla *editor, List list)
{
    if (!editor)
        return;
    m_map.insert(editor, std::move(list));
    // The watch outlives remove(), which clears only m_map. Storing records for the same editor
    // again therefore adds no second connection.
    if (m_watched.contains(editor))
        return;
    m_watched.insert(editor);
    // With m_context as receiver the connection ends with the store, so the captured this cannot
    // dangle. The editor pointer serves only as a key here, since the object behind it is already
    // being destroyed.
    QObject::connect(editor, &QObject::destroyed, &m_context, [this, editor] {
        m_map.remove(editor);
        m_watched.remove(editor);
    });
}

void DiagnosticStore::insert(QsciScintilla *editor, const DiagnosticList &list)
{
    insert(editor, std::make_shared<DiagnosticList>(list));
}

// Returns the stored list itself, not a copy, so edits through the result reach the other holders.
DiagnosticStore::List DiagnosticStore::records(QsciScintilla *editor) const
{
    List l = m_map.value(editor);
    if (l && l->is_array() && !l->empty())
        return l;
    return nullptr;
}

// ------------------------------------------------------------------- writeLog

writeLog::writeLog(const QString &data_folder_, errorconsole::ErrorConsole *errorConsole_,
                   QSplitter *splitterV_)
    : splitterV(splitterV_), errorConsole(errorConsole_)
{
    closeButton = errorConsole ? errorConsole->closeButton : nullptr;
    // filePath returns an absolute log folder unchanged; only a relative one is joined to the
    // program folder.
    data_folder = QDir(data_folder_).filePath(c.getLogFolder());
    dataBase = std::make_unique<error_outputs_to_db>();
    const QString osSystem = c.getSystem();
    if (osSystem == QLatin1String("windows"))
        pyright = QStringLiteral("pyright-win.exe");
    else if (osSystem == QLatin1String("mac"))
        pyright = QStringLiteral("pyright-mac");
    else
        pyright = QStringLiteral("pyright-linux");
    // Has to be set before the two loading steps below: the template database path is built from
    // it, and the report rules receive it.
    parentdir = withoutFinalSlash(Configuration::getHomeDir());
    runtimeErrorList.clear();
    initalizeRuntimeErrorList();
    reportRules.load(parentdir);
}

// Defined here because the header only forward-declares error_outputs_to_db, and unique_ptr needs
// the complete type to delete it.
writeLog::~writeLog() = default;

// The records are copied in at the time of the call, so changes made in place to the shared list
// since the check are included. Before the first report the result is JSON null.
nlohmann::ordered_json writeLog::report() const
{
    nlohmann::ordered_json r = parseData;
    if (r.is_object() && parseDiagnostics)
        r["diagnostics"] = *parseDiagnostics;
    return r;
}

void writeLog::openConsole()
{
    if (splitterV)
        splitterV->setSizes(kConsoleOpen);
}

void writeLog::closeConsole()
{
    if (splitterV)
        splitterV->setSizes(kConsoleClosed);
}

void writeLog::addErrorConsole(QsciScintilla *textPad, bool sound)
{
    if (auto list = errDict.records(textPad))
        errorConsole->add(list, textPad, sound);
}

// A null editor never has an entry, because insert refuses it, so it takes the branch that empties
// the console.
void writeLog::newErrorConsole(QsciScintilla *textPad)
{
    if (errDict.records(textPad)) {
        addErrorConsole(textPad, true);
        openConsole();
    } else {
        errorConsole->clear();
        closeConsole();
    }
}

void writeLog::removeError(QsciScintilla *textPad)
{
    if (errDict.records(textPad))
        errDict.remove(textPad);
}

void writeLog::clearIndıcator(QsciScintilla *textPad)
{
    errorConsole->closeTab(textPad);
}

// The console is emptied even when this editor has no records, which parser relies on after a
// check without errors.
void writeLog::closePressed(QsciScintilla *textPad)
{
    if (errDict.records(textPad)) {
        errorConsole->textPadClear(textPad);
        errDict.remove(textPad);
    }
    errorConsole->clear();
    closeConsole();
}

// ----------------------------------------------------------------- type check

QString writeLog::checkerDownloadPage()
{
    return webclient::serviceBaseUrl() + QStringLiteral("/releases/pyright/");
}

QString writeLog::checkerFailureMessage() const
{
    const QString indent = QStringLiteral("\n") + QString(12, QLatin1Char(' '));
    QString mess = QStringLiteral("Hata mesajlarını görüntüleyebilmeniz için lütfen pyright programının son "
                                  "<br>sürümünü ")
                   + indent + QStringLiteral("<a href='") + checkerDownloadPage()
                   + QStringLiteral("'> <b>buraya_tıklayarak</b></a> indiriniz ve zip dosyayı <br>") + indent
                   + QStringLiteral("<b>{}</b> klasörü içine açınız.");
    mess.replace(QStringLiteral("{}"), parentdir + QStringLiteral("\\Bin"));
    return mess;
}

// With the program folder "/opt/app" on Linux this gives "/opt/app/Bin/pyright-linux",
// "--typeshed-path=/opt/app/Bin/typeshed-fallback", "--outputjson" and the file. parser takes the
// first element as the program and passes on the rest.
QStringList writeLog::checkerArguments(const QString &file) const
{
    const QString home = Configuration::getHomeDir();
    const QString typeshed_path = QDir::toNativeSeparators(
        withoutFinalSlash(QDir(home).filePath(QStringLiteral("Bin/typeshed-fallback"))));
    const QString pyright_exe_file = QDir(parentdir + QStringLiteral("/Bin")).filePath(pyright);
    return {pyright_exe_file, QStringLiteral("--typeshed-path=") + typeshed_path,
            QStringLiteral("--outputjson"), file};
}

void writeLog::parser(codeeditor::CodeEditor *textPad)
{
    // Reset before anything can throw: the catch block leaves the state alone, so a check that
    // fails before its verdict stays at 0.
    cmdControl = 0;
    parentdir = withoutFinalSlash(Configuration::getHomeDir());
    try {
        if (!textPad)
            fail(QStringLiteral("düzenleyici yok"));
        const QString filename = textPad->filename;
        if (filename.isEmpty())
            fail(QStringLiteral("dosya adı yok"));
        const QString textpadDir = QFileInfo(filename).absolutePath();
        const QString pyright_exe_path = parentdir + QStringLiteral("/Bin");
        const QStringList argv = checkerArguments(filename);
        const QString pyright_exe_file = argv.first();

        // The build or an unpacked archive may have lost the mode bits; a
        // refusal to set them shows up as a checker that does not start.
        if (pyright == QLatin1String("pyright-linux") && !QFileInfo(pyright_exe_file).isExecutable()) {
            QFile::setPermissions(pyright_exe_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                        | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                        | QFileDevice::ExeOther);
        }

        // Declared before the process, so it is destroyed after it: the configuration stays in
        // place until the checker has gone.
        PlacedConfig config;
        config.place(pyright_exe_path + QStringLiteral("/pyrightconfig.json"),
                     textpadDir + QStringLiteral("/pyrightconfig.json"));

        // Started directly with its argument list on every system, in the
        // learner's folder so that it finds the configuration placed there;
        // its messages in Turkish.
        result = CheckerRun();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VSCODE_NLS_CONFIG"), QStringLiteral("{\"locale\":\"tr\"}"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(textpadDir);
        process.setProgram(pyright_exe_file);
        process.setArguments(argv.mid(1));
        process.start();
        if (!process.waitForStarted(checkerTimeoutMs))
            fail(QStringLiteral("denetleyici başlatılamadı: %1").arg(process.errorString()));
        result.started = true;
        if (!process.waitForFinished(checkerTimeoutMs)) {
            result.timedOut = true;
            process.kill();
            // kill() only requests the end; this waits up to five seconds for the process to be
            // gone before the cleanup starts.
            process.waitForFinished(5000);
            fail(QStringLiteral("denetleyici zamanında bitmedi"));
        }
        // Stored but not judged: pyright also exits with a non-zero code when it merely finds
        // errors, so the report decides.
        result.exitCode = process.exitCode();
        result.exitStatus = process.exitStatus();
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();

        // "generalDiagnostics" becomes "diagnostics", wherever the letters
        // stand in the text.
        QString text = QString::fromUtf8(result.standardOutput);
        text.replace(QStringLiteral("generalD"), QStringLiteral("d"));
        nlohmann::ordered_json parsed = textrules::parseJson(text.toStdString());
        if (!parsed.is_object())
            fail(QStringLiteral("rapor bir JSON nesnesi değil"));
        auto diags = parsed.find("diagnostics");
        if (diags == parsed.end() || !diags->is_array())
            fail(QStringLiteral("raporda diagnostics yok"));
        for (auto &d : *diags) {
            // One malformed record rejects the whole report, so the later steps never work on a
            // partly valid list.
            if (!d.is_object())
                fail(QStringLiteral("raporda nesne olmayan bir kayıt var"));
            // An empty range is left out of the report: every reader expects one.
            diagnostic::ensureRange(d);
        }
        const auto summary = parsed.find("summary");
        if (summary == parsed.end() || !summary->is_object())
            fail(QStringLiteral("raporda summary yok"));
        if (!summary->contains("errorCount") || !(*summary)["errorCount"].is_number())
            fail(QStringLiteral("raporda errorCount yok"));

        // False alarms go and English lines become Turkish before anything
        // is counted, stored or shown.
        QString source;
        QFile sourceFile(filename);
        // A file that cannot be opened does not stop the check; the rules then work with an empty
        // source text.
        if (sourceFile.open(QIODevice::ReadOnly))
            source = QString::fromUtf8(sourceFile.readAll());
        reportRules.apply(parsed, source);
        // Looked up again because apply works on the report itself, and an iterator from before
        // the change may no longer be valid.
        diags = parsed.find("diagnostics");
        const auto count = parsed["summary"].find("errorCount");

        auto list = std::make_shared<DiagnosticList>(*diags);
        parseData = parsed;
        parseData["diagnostics"] = nullptr; // the records live in the shared list
        parseDiagnostics = list;

        // Read as double because is_number accepts integers and fractions alike. Only errors
        // count: with errorCount 0 and three warnings the else branch runs, and the records stay
        // in parseDiagnostics without an entry for the tab.
        if (count->get<double>() != 0) {
            // Gets parsed, which still holds its records; parseData has already lost them.
            if (c.getLogEnabled() == QLatin1String("True") && errorgridlog)
                errorgridlog(parsed);
            // Must come before addErrorConsole, which fetches the list from the store instead of
            // receiving it.
            errDict.insert(textPad, list);
            addErrorConsole(textPad, true);
            openConsole();
            cmdControl = 1;
            dataBase->writePyrightError(*list, textPad);
        } else {
            // Also drops the records that an earlier check or failed run left for this tab.
            closePressed(textPad);
            closeConsole();
            cmdControl = 2;
        }
    } catch (...) {
        // Every exception from the steps above ends here, and its own text is not shown: the
        // learner gets the same advice whichever step failed.
        CustomizeMessageBox_Ok(checkerFailureMessage(), QMessageBox::Critical);
    }
}
