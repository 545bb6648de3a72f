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
};
const QStringList kWindowPrograms = {"kaplumbaga_cizim.py", "pencere_sayac.py"};

QString corpusDir() { return TempProgramDir::sourceDir() + "/tests/syntaxcheck_corpus"; }

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

class TestSyntaxCheckPyright : public QObject {
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    QTemporaryDir learner;
    QList<nlohmann::ordered_json> handedOver;

    // The checker over several files at once, as the program runs it but
    // with more files: the shipped configuration beside them.
    QJsonObject checkMany(const QString &folder, const QStringList &files)
    {
        QFile::copy(rig->dir.file("Bin/pyrightconfig.json"), folder + "/pyrightconfig.json");
        QStringList args = rig->log->checkerArguments(files.first());
        const QString program = args.takeFirst();
        args.removeLast();
        args += files;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VSCODE_NLS_CONFIG", "{\"locale\":\"tr\"}");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder);
        p.start(program, args);
        if (!p.waitForFinished(180000))
            p.kill();
        QFile::remove(folder + "/pyrightconfig.json");
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase()
    {
        const QString bin = TempProgramDir::buildProgramDir() + "/Bin";
        QVERIFY(QFileInfo(bin + "/pyright-linux").isExecutable());
        rig = std::make_unique<Rig>(QStringList{"Config"}, [&](TempProgramDir &dir) {
            QVERIFY(QFile::link(bin, dir.file("Bin")));
        });
        rig->log->errorgridlog = [this](const nlohmann::ordered_json &r) { handedOver << r; };
    }
    void cleanupTestCase() { rig.reset(); }

    void typeErrorsInTurkish()
    {
        codeeditor::CodeEditor editor;
        editor.filename = learner.filePath("ilk program.py");
        writeText(editor.filename, "sayi: int = \"bir\"\nprnt(\"Merhaba\")\nyas = input()\nprint(yas + 1)\n");
        editor.setText(QString::fromUtf8("sayi: int = \"bir\"\nprnt(\"Merhaba\")\nyas = input()\nprint(yas + 1)\n"));
        handedOver.clear();
        rig->player.played.clear();
        rig->log->parser(&editor);

        QCOMPARE(rig->log->cmdControl, 1);
        const auto list = rig->log->errDict.records(&editor);
        QVERIFY(list);
        QCOMPARE(list->size(), size_t(3));
        QCOMPARE(rig->rows(), 3);
        QCOMPARE(rig->cell(1, 1), QStringLiteral("\"prnt\" tanımlanmadı"));
        QCOMPARE(rig->cell(1, 2), QStringLiteral("ilk program.py"));
        QCOMPARE(rig->cell(1, 3), QStringLiteral("2"));
        QVERIFY2(rig->cell(2, 1).contains(QStringLiteral("desteklenmiyor")), qPrintable(rig->cell(2, 1)));
        QCOMPARE(rig->cell(2, 3), QStringLiteral("4"));
        QCOMPARE(rig->splitter.sizes(), kOpen);
        QCOMPARE(rig->player.played, QStringList{errorconsole::ErrorConsole::soundPath()});
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(diagnostic::text(list->at(1), "rule"), QStringLiteral("reportUndefinedVariable"));
        QCOMPARE(diagnostic::text(list->at(0), "file"), editor.filename);
        QCOMPARE(errorRows(rig->dir).size(), 3);
        QVERIFY(!QFileInfo::exists(learner.filePath("pyrightconfig.json")));
    }

    void cleanProgram()
    {
        codeeditor::CodeEditor editor;
        editor.filename = learner.filePath("temiz.py");
        writeText(editor.filename, "import re\nm = re.match(r\"\\d+\", input())\nprint(m.group())\n");
        rig->log->errDict.insert(&editor, listOf({record(0, 0, 0, 1)}));
        rig->log->parser(&editor);
        QCOMPARE(rig->log->cmdControl, 2); // a warning alone is no error
        QVERIFY(!rig->log->errDict.contains(&editor));
        QCOMPARE(rig->rows(), 0);
        QCOMPARE(rig->splitter.sizes(), kClosed);
        QVERIFY(!QFileInfo::exists(learner.filePath("pyrightconfig.json")));
    }

    // Correct programs of learners, the seed programs of the code dataset
    // among them, give no error with the shipped configuration.
    void correctProgramsAreClean()
    {
        QTemporaryDir folder;
        QStringList files;
        for (const QString &source : {corpusDir(), TempProgramDir::sourceDir() + "/data/Data/CodeDataset"}) {
            QDirIterator it(source, {"*.py"}, QDir::Files);
            while (it.hasNext()) {
                const QString from = it.next();
                const QString to = folder.filePath(QFileInfo(from).fileName());
                QVERIFY(QFile::copy(from, to));
                files << to;
            }
        }
        QVERIFY2(files.size() >= 20, qPrintable(QString::number(files.size())));
        const QJsonObject report = checkMany(folder.path(), files);
        QVERIFY(report.contains("summary"));
        QCOMPARE(report["summary"].toObject()["filesAnalyzed"].toInt(), files.size());
        QStringList errors;
        for (const QJsonValue &v : report["generalDiagnostics"].toArray()) {
            const QJsonObject d = v.toObject();
            if (d["severity"].toString() == "error")
                errors << QFileInfo(d["file"].toString()).fileName() + ": " + d["rule"].toString() + " "
                              + d["message"].toString();
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(report["summary"].toObject()["errorCount"].toInt(), 0);
    }

    // The corpus programs of this test are correct: they run to their end.
    void corpusProgramsRun()
    {
        const QStringList names = QDir(corpusDir()).entryList({"*.py"}, QDir::Files);
        QCOMPARE(names.size(), kInputs.size() + kWindowPrograms.size());
        for (const QString &name : names) {
            if (kWindowPrograms.contains(name))
                continue;
            QVERIFY2(kInputs.contains(name), qPrintable(name));
            QTemporaryDir work;
            QProcess p;
            p.setWorkingDirectory(work.path());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("PYTHONIOENCODING", "utf-8");
            p.setProcessEnvironment(env);
            p.start("/usr/bin/python3", {corpusDir() + "/" + name});
            p.write(kInputs.value(name));
            p.closeWriteChannel();
            QVERIFY2(p.waitForFinished(30000), qPrintable(name));
            QVERIFY2(p.exitCode() == 0, qPrintable(name + ": " + QString::fromUtf8(p.readAllStandardError())));
        }
    }

    // What the configuration must keep as errors: mistakes that stop a run.
    void mistakesAreErrors()
    {
        const QList<QPair<QByteArray, QString>> cases = {
            {"print(toplam)\n", "reportUndefinedVariable"},
            {"yas = input()\nprint(yas + 1)\n", "reportOperatorIssue"},
            {"liste = [1, 2]\nliste.push(3)\n", "reportAttributeAccessIssue"},
            {"import math\nprint(math.kok(4))\n", "reportAttributeAccessIssue"},
            {"def topla(a, b):\n    return a + b\nprint(topla(1, 2, 3))\n", "reportCallIssue"},
            {"import math\nprint(math.sqrt(\"4\"))\n", "reportArgumentType"},
            {"sayi = 5\nprint(sayi[0])\n", "reportIndexIssue"},
            {"def f():\n    print(x)\n    x = 1\nf()\n", "reportUnboundVariable"},
            {"class A:\n    def f():\n        pass\n", "reportSelfClsParameterName"},
            {"import olmayan_modul_abc\n", "reportMissingImports"},
        };
        QTemporaryDir folder;
        QStringList files;
        for (int i = 0; i < cases.size(); ++i) {
            files << folder.filePath(QStringLiteral("hata%1.py").arg(i));
            writeText(files.last(), cases[i].first);
        }
        const QJsonObject report = checkMany(folder.path(), files);
        QCOMPARE(report["summary"].toObject()["filesAnalyzed"].toInt(), files.size());
        for (int i = 0; i < cases.size(); ++i) {
            bool found = false;
            for (const QJsonValue &v : report["generalDiagnostics"].toArray()) {
                const QJsonObject d = v.toObject();
                if (d["file"].toString() == files[i] && d["severity"].toString() == "error"
                    && d["rule"].toString() == cases[i].second)
                    found = true;
            }
            QVERIFY2(found, qPrintable(cases[i].second + " in: " + cases[i].first));
        }
        // a syntax error is always an error
        QTemporaryDir other;
        const QString broken = other.filePath("bozuk.py");
        writeText(broken, "print(\"merhaba\"\n");
        const QJsonObject r2 = checkMany(other.path(), {broken});
        QVERIFY(r2["summary"].toObject()["errorCount"].toInt() >= 1);
    }
};

QTEST_MAIN(TestSyntaxCheckPyright)
#include "tst_syntaxcheck_pyright.moc"
