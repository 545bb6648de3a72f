// test-labels: tools
// The type check with the real checker the build installs into Bin and the
// configuration the program ships: a learner's mistakes come out as Turkish
// errors in the console, and correct learner programs come out clean.
#include "syntaxcheck_testkit.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <functional>

using namespace sctest;

namespace {

// What a learner types into each corpus program, to show that it runs; the
// programs that open a window are only checked.
const QMap<QString, QByteArray> kInputs = {
    {"not_ortalamasi.py", "3\n80\n65.5\n90\n"},
    {"sayi_tahmin.py", "on\n1\n2\n3\n4\n5\n"},
    {"hesap_makinesi.py", "+\n2\n3\n/\n1\n0\nq\n"},
    {"kelime_sayaci.py", "Bir elma, bir armut ve bir elma daha.\n"},
    {"ogrenci_sinifi.py", ""},
    {"dosya_islemleri.py", ""},
    {"eposta_denetimi.py", "ali.veli@okul.k12.tr\n"},
    {"asal_sayilar.py", ""},
    {"faktoriyel_ozyineleme.py", ""},
    {"telefon_rehberi.py", "Zeynep\n"},
    {"tarih_saat.py", "2010\n"},
    {"liste_islemleri.py", ""},
    {"menu_dongusu.py", "1\nayşe\n2\nbeş\n2\n21\n7\n0\n"},
    {"sayi_tahmin_oyunu.py", "10\n5\n15\n3\n18\n"},
    {"ortalama_hesapla.py", "3\n4\n5.5\n6\n"},
    {"yas_hesapla.py", "2011\n"},
};
// Programs that open a window are only checked; every other corpus program
// without an entry above runs with nothing on its input.
const QStringList kWindowPrograms = {"kaplumbaga_cizim.py", "pencere_sayac.py", "kaplumbaga_yildiz.py",
                                     "tkinter_merhaba.py", "turtle_kare_spiral.py"};

QString corpusDir() { return TempProgramDir::sourceDir() + "/tests/syntaxcheck_corpus"; }
QString mistakesDir() { return TempProgramDir::sourceDir() + "/tests/syntaxcheck_mistakes"; }

// Both corpora of learner programs copied into `folder`; the copies' paths.
QStringList copyCorpora(const QTemporaryDir &folder)
{
    // The mistakes come first and the correct programs after them. Each destination is appended
    // before its copy is made, so files.last() is the target path and the returned list keeps the
    // order of copying.
    QStringList files;
    for (const QString &dir : {mistakesDir(), corpusDir()})
        for (const QString &name : QDir(dir).entryList({"*.py"}, QDir::Files)) {
            files << folder.filePath(name);
            QFile::copy(dir + "/" + name, files.last());
        }
    return files;
}

// Reads the whole file as UTF-8. A file that cannot be opened gives an empty string, just as an
// empty file does, so a caller that needs content has to check for it.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every code snippet of the help menu's topic files, in file order.
QList<QPair<QString, QString>> helpSnippets()
{
    // Each pair holds the place of a snippet and its text. The place grows by one key per level,
    // as in "x.json / Topic / Example", so a failure can name the menu entry. ordered_json keeps
    // the keys in the order of the file, where plain json would sort them.
    QList<QPair<QString, QString>> out;
    const QString folder = TempProgramDir::sourceDir() + "/data/Data/TreeMenuFiles";
    // A std::function, because the walk calls itself and a lambda has no name of its own to call.
    // It descends through objects and collects strings; arrays, numbers, booleans and nulls are
    // passed over without a word.
    std::function<void(const QString &, const nlohmann::ordered_json &)> walk =
        [&](const QString &where, const nlohmann::ordered_json &v) {
            if (v.is_object()) {
                for (auto it = v.begin(); it != v.end(); ++it)
                    walk(where + " / " + QString::fromStdString(it.key()), it.value());
            } else if (v.is_string()) {
                out << qMakePair(where, QString::fromStdString(v.get<std::string>()));
            }
        };
    for (const QString &name : QDir(folder).entryList({"*.json"}, QDir::Files, QDir::Name)) {
        // menus.json lies in the same folder but is not walked, so its strings are not checked as
        // Python code.
        if (name == "menus.json")
            continue;
        // parse throws on text that is not JSON, and the empty string from an unreadable file
        // counts as such. A broken topic file therefore stops the test instead of shrinking the
        // list.
        walk(name, nlohmann::ordered_json::parse(readText(folder + "/" + name).toStdString()));
    }
    return out;
}

void writeText(const QString &path, const QByteArray &text)
{
    // Truncate lets a test write a second program to the same path. QVERIFY leaves only this
    // helper when it fails: the failure is recorded, but the calling test goes on.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

// The tests reach the checker by two roads. Some hand an editor to rig->log->parser and look at
// the grid, the splitter and the sounds, as a learner would meet them; the others send many files
// through checkMany and pass the raw report to perFile, which applies the same rules without the
// console. One Rig serves all tests, so a test that counts sounds or reports clears what earlier
// ones left before it starts.
class TestSyntaxCheckPyright : public QObject {
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    // Holds the programs written for the single-file checks. Two tests also look here for a
    // leftover pyrightconfig.json, so nothing else may put one in this folder.
    QTemporaryDir learner;
    // Each report that the errorgridlog callback receives, in order of arrival.
    // typeErrorsInTurkish empties it first and then expects exactly one.
    QList<nlohmann::ordered_json> handedOver;

    // The checker over several files at once, as the program runs it but
    // with more files: the shipped configuration beside them.
    QJsonObject checkMany(const QString &folder, const QStringList &files)
    {
        // The checker runs with this folder as its working directory and finds the configuration
        // there. QFile::copy does not overwrite, so the copy must be removed again at the end for
        // the folder to be usable for another run.
        QFile::copy(rig->dir.file("Bin/pyrightconfig.json"), folder + "/pyrightconfig.json");
        // The command line is borrowed from the program, so the test follows it when the options
        // change. The list has the executable first and the checked file last: the first is taken
        // off as the program to start, the last is dropped, and the whole file list takes its
        // place.
        QStringList args = rig->log->checkerArguments(files.first());
        const QString program = args.takeFirst();
        args.removeLast();
        args += files;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Selects the checker's Turkish messages. The Turkish texts are compared with what the
        // checker says in this language, so a run in the system's language could give other rows.
        env.insert("VSCODE_NLS_CONFIG", "{\"locale\":\"tr\"}");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder);
        p.start(program, args);
        // Three minutes for the whole batch. After a timeout the output is missing or cut off,
        // fromJson then gives a null document and the result is an empty object; callers notice
        // this because filesAnalyzed reads as 0 or expected entries are absent.
        if (!p.waitForFinished(180000))
            p.kill();
        QFile::remove(folder + "/pyrightconfig.json");
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    // The report of each file as the program sees it: the checker's records
    // of that file, through the shipped filter and Turkish texts.
    QMap<QString, nlohmann::ordered_json> perFile(const QJsonObject &report, const QStringList &files)
    {
        // Every file gets an entry before any record is handed out, so a file without records
        // still appears with an empty list and an errorCount of 0. That count is a starting value:
        // only the apply call at the end can change it.
        QMap<QString, nlohmann::ordered_json> out;
        for (const QString &f : files)
            out[f] = {{"diagnostics", nlohmann::ordered_json::array()}, {"summary", {{"errorCount", 0}}}};
        // The report is written out and parsed again because the rules work on nlohmann JSON while
        // QProcess output was read with Qt's classes.
        const auto all = nlohmann::ordered_json::parse(
            QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString());
        // Maps the resolved path back to the path the caller used. A temporary folder can be
        // reached through a symbolic link, and then the checker's spelling of a path may differ
        // from the test's although both mean one file.
        QMap<QString, QString> byCanonical;
        for (const QString &f : files)
            byCanonical[QFileInfo(f).canonicalFilePath()] = f;
        for (const auto &d : all["generalDiagnostics"]) {
            const QString f = QFileInfo(QString::fromStdString(d["file"].get<std::string>())).canonicalFilePath();
            // every record belongs to one of the files checked
            if (!byCanonical.contains(f))
                qFatal("record of an unknown file: %s", qPrintable(f));
            out[byCanonical[f]]["diagnostics"].push_back(d);
        }
        // Runs after all records are sorted in, since the rules take the complete report of one
        // file together with its source text. They change out[f] in place.
        for (const QString &f : files)
            rig->log->reportRules.apply(out[f], readText(f));
        return out;
    }

    // The checker's own message catalogue, English and Turkish, as the
    // installed checker holds it; null when it cannot be read.
    static nlohmann::ordered_json checkerCatalogue()
    {
        // The script prints one JSON object, from which the callers read the parts "en" and "tr",
        // each mapping an entry's key to its text. It needs node on the PATH.
        QProcess node;
        node.start("node", {TempProgramDir::sourceDir() + "/tests/support/pyright_catalogue.js",
                            TempProgramDir::buildProgramDir() + "/Bin/pyright/dist/pyright-internal.js"});
        if (!node.waitForFinished(60000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
            return nullptr;
        // The last argument turns exceptions off: bad output gives a discarded value, which is
        // turned into null here so that callers have a single failure value to test.
        auto catalogue = nlohmann::ordered_json::parse(node.readAllStandardOutput().toStdString(), nullptr, false);
        return catalogue.is_discarded() ? nlohmann::ordered_json() : catalogue;
    }

private slots:
    void initTestCase()
    {
        const QString bin = TempProgramDir::buildProgramDir() + "/Bin";
        // Checked first, because without the installed checker the later tests would fail in ways
        // that hide the cause. A failure in initTestCase keeps Qt Test from running the others.
        QVERIFY(QFileInfo(bin + "/pyright-linux").isExecutable());
        rig = std::make_unique<Rig>(QStringList{"Config"}, [&](TempProgramDir &dir) {
            // Bin is linked and not copied, so the rig runs the very checker and configuration
            // that the build installed. Writing through this path would change the build's own
            // files.
            QVERIFY(QFile::link(bin, dir.file("Bin")));
        });
        rig->log->errorgridlog = [this](const nlohmann::ordered_json &r) { handedOver << r; };
    }
    // The callback captures this and appends to handedOver. As members are destroyed in reverse
    // order, handedOver would go before rig; resetting here ends the console while the list still
    // exists.
    void cleanupTestCase() { rig.reset(); }

    void typeErrorsInTurkish()
    {
        codeeditor::CodeEditor editor;
        editor.filename = learner.filePath("ilk program.py");
        writeText(editor.filename, "sayi: int = \"bir\"\nprnt(\"Merhaba\")\nyas = input()\nprint(yas + 1)\n");
        // Editor and file hold the same text, so the line numbers in the report fit both. The
        // tests set the editor's text only where they expect error rows.
        editor.setText(QString::fromUtf8("sayi: int = \"bir\"\nprnt(\"Merhaba\")\nyas = input()\nprint(yas + 1)\n"));
        handedOver.clear();
        rig->player.played.clear();
        rig->log->parser(&editor);

        // 1 stands for a check that found errors; the clean checks further down expect 2.
        QCOMPARE(rig->log->cmdControl, 1);
        const auto list = rig->log->errDict.records(&editor);
        QVERIFY(list);
        QCOMPARE(list->size(), size_t(3));
        QCOMPARE(rig->rows(), 3);
        QCOMPARE(rig->cell(1, 1), QStringLiteral("\"prnt\" diye bir ad tanımlı değil: yazımını kontrol et ya da "
                                                 "kullanmadan önce ona bir değer ver (bir metinse tırnak içine al)."));
        // Column 2 shows the bare file name, although the record itself keeps the full path, as
        // the "file" comparison below shows.
        QCOMPARE(rig->cell(1, 2), QStringLiteral("ilk program.py"));
        QCOMPARE(rig->cell(1, 3), QStringLiteral("2"));
        // Only the start is compared, because advice follows in the same cell.
        // beginnersReadPlainTurkish checks the full sentence.
        QVERIFY2(rig->cell(2, 1).startsWith(QStringLiteral("\"+\" işlemi metin ile tam sayı arasında yapılamaz")),
                 qPrintable(rig->cell(2, 1)));
        QCOMPARE(rig->cell(2, 3), QStringLiteral("4"));
        QCOMPARE(rig->splitter.sizes(), kOpen);
        QCOMPARE(rig->player.played, QStringList{errorconsole::ErrorConsole::soundPath()});
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(diagnostic::text(list->at(1), "rule"), QStringLiteral("reportUndefinedVariable"));
        QCOMPARE(diagnostic::text(list->at(0), "file"), editor.filename);
        QCOMPARE(errorRows(rig->dir).size(), 3);
        // The configuration must not stay behind in the learner's own folder after a check.
        QVERIFY(!QFileInfo::exists(learner.filePath("pyrightconfig.json")));
    }

    void cleanProgram()
    {
        codeeditor::CodeEditor editor;
        editor.filename = learner.filePath("temiz.py");
        // re.match gives None when nothing matches, so m.group() is doubtful but common in
        // beginners' code. It may earn a warning, yet must open no console.
        writeText(editor.filename, "import re\nm = re.match(r\"\\d+\", input())\nprint(m.group())\n");
        // Plants an old record for this editor. Without it the contains check below would pass
        // even if a clean check forgot to clear earlier errors.
        rig->log->errDict.insert(&editor, listOf({record(0, 0, 0, 1)}));
        rig->log->parser(&editor);
        QCOMPARE(rig->log->cmdControl, 2); // a warning alone is no error
        QVERIFY(!rig->log->errDict.contains(&editor));
        QCOMPARE(rig->rows(), 0);
        QCOMPARE(rig->splitter.sizes(), kClosed);
        QVERIFY(!QFileInfo::exists(learner.filePath("pyrightconfig.json")));
    }

    // Correct programs of learners, every snippet of the help menu and the
    // seed programs of the code dataset give no error once the program has
    // dropped the checker's false alarms.
    void correctProgramsAreClean()
    {
        QTemporaryDir folder;
        QStringList files;
        int corpus = 0;
        for (const QString &source : {corpusDir(), TempProgramDir::sourceDir() + "/data/Data/CodeDataset"}) {
            QDirIterator it(source, {"*.py"}, QDir::Files);
            while (it.hasNext()) {
                const QString from = it.next();
                const QString to = folder.filePath(QFileInfo(from).fileName());
                // All sources land in one flat folder and copy refuses an existing target, so two
                // programs of the same name stop the test here instead of one silently replacing
                // the other.
                QVERIFY(QFile::copy(from, to));
                files << to;
                // The comparison adds 1 for a corpus program and 0 for a seed program.
                corpus += source == corpusDir();
            }
        }
        const auto snippets = helpSnippets();
        QStringList where;
        for (int i = 0; i < snippets.size(); ++i) {
            // Numbered names keep snippets apart whatever their titles are. They are appended
            // after all the programs, and the error texts below rely on the snippets being the
            // tail of the list.
            files << folder.filePath(QStringLiteral("yardim_%1.py").arg(i));
            writeText(files.last(), snippets[i].second.toUtf8() + "\n");
            where << snippets[i].first;
        }
        // Lower bounds for both sources: with a wrong path the lists would be empty and a test
        // that looks for errors would pass without having checked anything.
        QVERIFY2(corpus >= 50, qPrintable(QString::number(corpus)));
        QVERIFY2(snippets.size() >= 200, qPrintable(QString::number(snippets.size())));
        const QJsonObject report = checkMany(folder.path(), files);
        QVERIFY(report.contains("summary"));
        // Proves that the checker looked at every file. A skipped file would have no records and
        // could not be told from a correct one.
        QCOMPARE(report["summary"].toObject()["filesAnalyzed"].toInt(), files.size());
        const auto reports = perFile(report, files);
        QStringList errors;
        for (int i = 0; i < files.size(); ++i) {
            // The copy needs a name of its own. value() returns a temporary, and a loop directly
            // over its "diagnostics" would run on a reference into an object already destroyed.
            // The index then picks the label: with 260 files and 200 snippets, files 0 to 59 show
            // their file name and file 60 shows where[0].
            const nlohmann::ordered_json r = reports.value(files[i]);
            for (const auto &d : r["diagnostics"])
                if (d["severity"] == "error")
                    errors << (i >= files.size() - snippets.size() ? where[i - (files.size() - snippets.size())]
                                                                    : QFileInfo(files[i]).fileName())
                                  + ": " + QString::fromStdString(d.value("rule", "")) + " "
                                  + QString::fromStdString(d["message"].get<std::string>());
            QCOMPARE(r["summary"]["errorCount"].get<int>(), 0);
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        qInfo("%d correct programs clean (%d of the corpus, %d help-menu snippets, %d seed programs)",
              int(files.size()), corpus, int(snippets.size()), int(files.size() - corpus - snippets.size()));
    }

    // The corpus programs of this test are correct: they run to their end.
    void corpusProgramsRun()
    {
        const QStringList names = QDir(corpusDir()).entryList({"*.py"}, QDir::Files);
        QVERIFY(names.size() >= 50);
        // Each name in the two tables must exist in the corpus, so renaming a program without its
        // entry is noticed. Otherwise it would run without its input, or a window program would be
        // started.
        for (const QString &name : kInputs.keys() + kWindowPrograms)
            QVERIFY2(names.contains(name), qPrintable(name));
        for (const QString &name : names) {
            if (kWindowPrograms.contains(name))
                continue;
            // A fresh working directory for each program, so files that one program writes cannot
            // influence the next and do not end up in the source tree.
            QTemporaryDir work;
            QProcess p;
            p.setWorkingDirectory(work.path());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Without this Python takes the encoding from the system's locale, and under a plain C
            // locale the Turkish letters in input and output could fail.
            env.insert("PYTHONIOENCODING", "utf-8");
            p.setProcessEnvironment(env);
            p.start("/usr/bin/python3", {corpusDir() + "/" + name});
            // A name without an entry gives an empty array. Closing the channel then signals the
            // end of input, so a program that asks for more than it was given ends with EOFError
            // and a non-zero exit code instead of waiting for the timeout.
            p.write(kInputs.value(name));
            p.closeWriteChannel();
            QVERIFY2(p.waitForFinished(30000), qPrintable(name));
            QVERIFY2(p.exitCode() == 0, qPrintable(name + ": " + QString::fromUtf8(p.readAllStandardError())));
        }
    }

    // What the program must keep as errors: the mistakes beginners make.
    // Each program of the mistakes corpus names on its first line the rule
    // of the error it must get ("sözdizimi": a syntax error, without rule).
    void mistakesAreErrors()
    {
        QTemporaryDir folder;
        QStringList files, wanted;
        for (const QString &name : QDir(mistakesDir()).entryList({"*.py"}, QDir::Files, QDir::Name)) {
            const QString text = readText(mistakesDir() + "/" + name);
            QVERIFY2(text.startsWith("# kural: "), qPrintable(name));
            // The prefix "# kural: " is nine characters long, so "# kural:
            // reportUndefinedVariable" yields "reportUndefinedVariable". wanted and files grow
            // together, and the loop below pairs them by index.
            wanted << text.section('\n', 0, 0).mid(9).trimmed();
            files << folder.filePath(name);
            QVERIFY(QFile::copy(mistakesDir() + "/" + name, files.last()));
        }
        QVERIFY2(files.size() >= 40, qPrintable(QString::number(files.size())));
        const QJsonObject report = checkMany(folder.path(), files);
        QCOMPARE(report["summary"].toObject()["filesAnalyzed"].toInt(), files.size());
        const auto reports = perFile(report, files);
        QStringList missed;
        for (int i = 0; i < files.size(); ++i) {
            bool found = false;
            const nlohmann::ordered_json r = reports.value(files[i]);
            for (const auto &d : r["diagnostics"]) {
                // Syntax errors carry no "rule" key, so they are given the word that the corpus
                // files use for them.
                const QString rule = d.contains("rule") ? QString::fromStdString(d["rule"].get<std::string>())
                                                        : QStringLiteral("sözdizimi");
                // Both conditions must hold for the same record: the right rule as a mere warning
                // does not count, nor does an error of another rule. Further errors in the file
                // are allowed.
                found = found || (d["severity"] == "error" && rule == wanted[i]);
            }
            // The summary must agree with the records, so an error that is listed but not counted
            // is a miss too.
            if (!found || r["summary"]["errorCount"].get<int>() == 0)
                missed << QFileInfo(files[i]).fileName() + " (" + wanted[i] + ")";
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
        qInfo("%d of %d mistakes flagged", int(files.size() - missed.size()), int(files.size()));
    }

    // The catalogue entries that the checker's Turkish catalogue lacks or
    // leaves in English, addenda included, all have the program's own
    // Turkish text, and no row that the corpora give is left in English.
    void everyRowTurkish()
    {
        const auto catalogue = checkerCatalogue();
        QVERIFY(!catalogue.is_null());
        const auto &en = catalogue["en"];
        const auto &tr = catalogue["tr"];
        // The English texts that a Turkish user would otherwise see: entries whose key the Turkish
        // catalogue lacks, and entries whose Turkish text equals the English one.
        QStringList english;
        for (auto it = en.begin(); it != en.end(); ++it)
            if (!tr.contains(it.key()) || tr[it.key()] == it.value())
                english << QString::fromStdString(it.value().get<std::string>());
        QVERIFY2(english.size() >= 90, qPrintable(QString::number(english.size())));

        QStringList untranslated;
        QList<QRegularExpression> englishLines;
        for (const QString &text : english) {
            // The row's checker is the pattern that recognises the entry in a real message. The
            // patterns are kept for the second half of the test, which looks for English lines
            // among the rows shown.
            const auto row = checkerreport::ReportRules::textRow(text, QString());
            englishLines << row.checker;
            // Every marker filled with a sample value, as the checker fills it.
            QString sample = text;
            // An entry such as "{name} is unknown" becomes "ornek is unknown", which is what a
            // message looks like once the checker has filled it in.
            sample.replace(QRegularExpression("\\{\\w+\\}"), "ornek");
            const QString shown = rig->log->reportRules.turkish(sample);
            // Unchanged text means that no row matched. A brace left over means that the Turkish
            // text has a marker which was not filled from the message.
            if (shown == sample || shown.contains("{"))
                untranslated << text;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));

        // The corpora through the checker: no message line matches an
        // English entry once the program has turned it.
        QTemporaryDir folder;
        QStringList files = copyCorpora(folder);
        // An extra program for star imports, one of them inside a function, where Python does not
        // allow it, so that the messages about these are among the rows as well.
        files << folder.filePath("yildiz_hepsi.py");
        writeText(files.last(), "from turtle import *\nfrom tkinter import *\nfrom math import *\n"
                                "def f():\n    from os import *\n");
        const auto reports = perFile(checkMany(folder.path(), files), files);
        int lines = 0;
        QStringList left;
        for (const QString &f : files) {
            const nlohmann::ordered_json r = reports.value(f);
            for (const auto &d : r["diagnostics"])
                for (const QString &line : QString::fromStdString(d["message"].get<std::string>()).split('\n')) {
                    // Counts lines and not records, since the checker puts addenda on further
                    // lines of the same message. Each line is tested alone and trimmed, because
                    // addenda are indented and one could stay English under a translated first
                    // line.
                    ++lines;
                    for (const QRegularExpression &re : englishLines)
                        if (re.match(line.trimmed()).hasMatch())
                            left << QFileInfo(f).fileName() + ": " + line;
                }
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        qInfo("%d English catalogue entries with Turkish text; %d rows shown, %d left in English",
              int(english.size()), lines, int(left.size()));
    }

    // What the learner reads of the checker's messages on the corpora: no
    // literal type, the program's plain Turkish for the commonest mistakes,
    // and every row of the Turkish-text table written as the checker writes
    // its entry.
    void beginnersReadPlainTurkish()
    {
        const auto catalogue = checkerCatalogue();
        QVERIFY(!catalogue.is_null());
        // A named connection, so that the default connection is left alone.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pyright-texts");
        db.setDatabaseName(rig->dir.file("Config/checker_texts.db"));
        QVERIFY(db.open());
        QStringList unlike;
        int rows = 0;
        {
            // The block ends the query's life before the connection is removed. Qt warns about a
            // connection still in use if a query or a database handle outlives it, which is also
            // why db is overwritten with an empty handle below.
            QSqlQuery q("SELECT entry, checker FROM checkerText", db);
            while (q.next()) {
                ++rows;
                const std::string entry = q.value(0).toString().toStdString();
                const auto &en = catalogue["en"], &tr = catalogue["tr"];
                QVERIFY2(en.contains(entry), entry.c_str());
                // A row must hold exactly what the checker says under the Turkish locale: its
                // Turkish text if there is one, else the English. A row with any other wording
                // would never match a message.
                const auto said = tr.contains(entry) ? tr[entry] : en[entry];
                if (QString::fromStdString(said.get<std::string>()) != q.value(1).toString())
                    unlike << q.value(0).toString();
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("pyright-texts");
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join('\n')));

        QTemporaryDir folder;
        const QStringList files = copyCorpora(folder);
        const QJsonObject raw = checkMany(folder.path(), files);
        // Counted in the raw report, before the rules run. The bound of more than 10 further down
        // shows that there were literal types to remove, so their absence afterwards is the work
        // of the rules.
        int literalBefore = 0;
        for (const QJsonValue d : raw["generalDiagnostics"].toArray())
            literalBefore += d.toObject()["message"].toString().count("Literal[");
        const auto reports = perFile(raw, files);
        QStringList literal;
        // The messages as shown, grouped by file name, for the comparison with the expected texts
        // below.
        QMap<QString, QStringList> shown;
        int records = 0;
        for (const QString &f : files) {
            const nlohmann::ordered_json r = reports.value(f);
            for (const auto &d : r["diagnostics"]) {
                ++records;
                const QString message = QString::fromStdString(d["message"].get<std::string>());
                shown[QFileInfo(f).fileName()] << message;
                if (message.contains("Literal["))
                    literal << QFileInfo(f).fileName() + ": " + message;
            }
        }
        QVERIFY2(literal.isEmpty(), qPrintable(literal.join('\n')));
        QVERIFY(records >= 60);
        // With this variable set the test also prints every message shown, which helps when
        // writing a new expected text.
        if (qEnvironmentVariableIsSet("KIVRA_SHOW_MESSAGES"))
            for (auto it = shown.begin(); it != shown.end(); ++it)
                qInfo("%s: %s", qPrintable(it.key()), qPrintable(it.value().join(" | ")));
        QVERIFY(literalBefore > 10);

        // Pairs of a corpus program and one message it must show. The text is the complete
        // message, with its advice and any addendum; in sayi_uzerinde_dongu.py the addendum starts
        // on a new line after two no-break spaces, which ordinary spaces would not match.
        const QList<QPair<QString, QString>> expected = {
            {"metin_arti_sayi.py", "\"+\" işlemi metin ile tam sayı arasında yapılamaz. Değerlerin türlerini kontrol "
                                   "et: gerekirse birini öbürünün türüne çevir (metne str() ile, tam sayıya int() "
                                   "ile)."},
            {"tanimsiz_degisken.py", "\"toplm\" diye bir ad tanımlı değil: yazımını kontrol et ya da kullanmadan önce "
                                     "ona bir değer ver (bir metinse tırnak içine al)."},
            {"uper.py", "metin için \"uper\" diye bir özellik ya da metot yok: yazımını kontrol et."},
            {"apend.py", "liste için \"apend\" diye bir özellik ya da metot yok: yazımını kontrol et."},
            {"math_yanlis.py", "\"math\" modülünde \"squareroot\" diye bir şey yok: yazımını kontrol et."},
            {"fazla_arguman.py", "Parantez içine fazla değer yazdın: burada en çok 2 değer verilebilir."},
            {"eksik_arguman.py", "\"ad\" parametresine değer verilmedi: çağırırken parantez içine onun değerini de "
                                 "yaz."},
            {"girinti_uyusmuyor.py", "Bu satırın girintisi üstteki satırların hiçbirine uymuyor: aynı bloktaki "
                                     "satırları aynı sayıda boşlukla başlat."},
            {"sekme_bosluk.py", "Girintide sekme (Tab) ile boşluk karışık kullanılmış: girintileri yalnızca boşlukla "
                                "yap."},
            // advice that holds for a list, and plain words for a loop over a number
            {"liste_arti_sayi.py", "\"+\" işlemi liste ile tam sayı arasında yapılamaz. Bir listeye + ile yalnızca "
                                   "başka bir liste eklenebilir: tek bir eleman eklemek için append() kullan "
                                   "(liste.append(x)) ya da elemanı köşeli parantez içine al (liste + [x])."},
            {"metin_eksi.py", "\"-\" işlemi metin ile metin arasında yapılamaz. Metinler + ile birleştirilir, * ile "
                              "bir sayı kadar tekrarlanır; başka bir işlem yapılamaz. Metinden bir parçayı çıkarmak "
                              "için replace() kullanabilirsin (metin.replace(\"e\", \"\"))."},
            {"sayi_uzerinde_dongu.py", QString::fromUtf8("tam sayı üzerinde döngüyle dolaşılamaz (bir sayıya kadar "
                                                         "saymak için range() kullanılır).\n\u00a0\u00a0Döngüyle "
                                                         "yalnızca birden çok eleman tutan bir değerin (liste, metin, "
                                                         "demet, sözlük, küme ya da range(...)) üzerinde "
                                                         "dolaşılabilir.")},
            {"bilinmeyen_modul.py", "\"turtel\" adında bir modül bulunamadı: adını doğru yazıp yazmadığını kontrol et; "
                                    "doğru yazdıysan bu modül bilgisayarında kurulu değil."},
        };
        // contains on a string list looks for an equal element, not for a part of one, so a
        // changed word or full stop fails. A program without messages gives an empty list and
        // fails as well.
        for (const auto &e : expected)
            QVERIFY2(shown.value(e.first).contains(e.second),
                     qPrintable(e.first + ": " + shown.value(e.first).join(" | ")));
        qInfo("%d rows in the Turkish-text table; \"Literal[\" %d times in the checker's messages, 0 times in those shown",
              rows, literalBefore);
    }

    // Through the coordinator: a correct program with the false alarms is a
    // clean check, and the warnings of a star import are gone with it.
    void falseAlarmsNeverReachTheLearner()
    {
        codeeditor::CodeEditor editor;
        editor.filename = learner.filePath("kedi.py");
        // The appended lines add a star import and max with key=sayac.get, both correct Python
        // that the checker complains about.
        writeText(editor.filename, readText(corpusDir() + "/kedi_sinifi.py").toUtf8()
                                       + "from turtle import *\nsayac = {\"a\": 1}\nprint(max(sayac, key=sayac.get))\n");
        // As in cleanProgram, an old record is planted so that its removal can be seen.
        rig->log->errDict.insert(&editor, listOf({record(0, 0, 0, 1)}));
        rig->player.played.clear();
        rig->log->parser(&editor);
        QCOMPARE(rig->log->cmdControl, 2);
        QVERIFY(!rig->log->errDict.contains(&editor));
        QCOMPARE(rig->rows(), 0);
        QVERIFY(rig->player.played.isEmpty());

        // a real mistake beside them is the only row, counted once
        const QByteArray second = "from math import *\nsayac = {1: 2}\na, b = 1, 2, 3\nprint(max(sayac, key=sayac.get))\n";
        writeText(editor.filename, second);
        editor.setText(QString::fromUtf8(second));
        rig->log->parser(&editor);
        QCOMPARE(rig->log->cmdControl, 1);
        QCOMPARE(rig->rows(), 1);
        QVERIFY2(rig->cell(0, 1).contains("Değer sayısı tutmuyor: 2 değer bekleniyordu, 3 değer verildi"),
                 qPrintable(rig->cell(0, 1)));
        // The summary has to follow the filter: a count that still included dropped records would
        // be higher than the single row in the grid.
        QCOMPARE(rig->log->report()["summary"]["errorCount"].get<int>(), 1);
    }
};

// The macro supplies main with the application object that the editor and the console need. As the
// Q_OBJECT class is defined in this .cpp file, the generated moc code has to be included after it.
QTEST_MAIN(TestSyntaxCheckPyright)
#include "tst_syntaxcheck_pyright.moc"
