// The settings store: reading rules, written form, look-ups, writers and the
// desktop detection.
#include "Components/DetectOs/detectos.h"
#include "configuration.h"
#include "tempprogramdir.h"

#include <QtTest>

namespace {
// Parses literal text without touching the disk. A failed read is thrown out of readText and
// reaches the caller, which is what the readErrors tests catch.
IniDocument parse(const QString &text)
{
    IniDocument d;
    d.readText(text);
    return d;
}
// Opened without QIODevice::Text, so no line ends are translated and the tests compare the exact
// bytes on disk.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

// Qt Test runs the private slots as test functions in the order declared; a slot ending in _data
// fills the table for its namesake, which then runs once per row.
class TestConfiguration : public QObject {
    Q_OBJECT
private slots:
    void standardDocumentBytes();
    void standardWithoutNameEndsInBlank();
    void standardRoundTrip();
    void keysLowerCaseSectionsExact();
    void defaultSectionAnswersEverySection();
    void percentExpansion_data();
    void percentExpansion();
    void percentOnAssignment();
    void wholeNumbers_data();
    void wholeNumbers();
    void getShellIsExact();
    void readErrors_data();
    void readErrors();
    void deferredErrorsNameAllLines();
    void colonAndContinuation();
    void commentsGoneAfterRewrite();
    void snapshotsAreIndependent();
    void newKeyGoesLast();
    void missingFile();
    void strictUtf8();
    void paths();
    void detection_data();
    void detection();
    void detectionWritesNothingWhenEqual();
    void detectionRecordsOnlyTheName();
    void detectionWithoutNameKeepsValidStoredName();
    void detectionWithoutSystemSectionWritesDefaults();
    void unreadableFileIsKeptAside();
};

void TestConfiguration::standardDocumentBytes()
{
    // These arguments give a Config folder without a settings file; missingFile relies on the same
    // state. A plain TempProgramDir starts with the standard settings, such as tab 6 and size 16.
    TempProgramDir dir({}, false);
    Configuration c;
    IniDocument d = c.setStandard();
    // Fixes the one value that setStandard leaves empty. Replacing an existing value must not move
    // it, so [System] is still expected between [Interpreter] and [Tab].
    d.set("System", "system", "gnome");
    // The written form is "key = value" with sections and keys in a fixed order and one blank line
    // after each section, the last one included. Changing any default or its position breaks this
    // comparison.
    const QString expected = QStringLiteral(
        "[Run]\n"
        "mate = mate-terminal -x sh -c \"python3 {}; exec bash\"\n"
        "pardus = xfce4-terminal -x sh -c \"python3 {}; exec bash\"\n"
        "gnome = gnome-terminal -- sh -c \"python3 {}; exec bash\"\n"
        "kde = konsole --hold -e \"python3 {}\"\n"
        "xterm = xterm -hold -e \"python3 {}\"\n"
        "windows = start cmd.exe /k \"TITLE KIVRA CALISTIR & color 0F & prompt $G & python {} & echo. &(Pause >nul | echo Devam icin bir tusa basiniz...) & exit\"\n"
        "mac = open -a Terminal ./python3 {}\n"
        "\n"
        "[Terminal]\n"
        "mate = mate-terminal\n"
        "pardus = xfce4-terminal\n"
        "gnome = gnome-terminal\n"
        "kde = konsole\n"
        "xterm = xterm\n"
        "windows = start cmd\n"
        "mac = open -a Terminal ./\n"
        "\n"
        "[Interpreter]\n"
        "mate = mate-terminal -x \"python3\"\n"
        "pardus = xfce4-terminal -x \"python3\"\n"
        "gnome = gnome-terminal -- \"python3\"\n"
        "kde = konsole -e python3\n"
        "xterm = xterm python3\n"
        "windows = start cmd /K \"TITLE PYTHON YORUMLAYICI & python\"\n"
        "mac = open -a Terminal ./python3\n"
        "\n"
        "[System]\nsystem = gnome\n\n"
        "[Tab]\ntab = 6\n\n"
        "[Size]\nsize = 16\neditorsize = 10\nhistorymenusize = 10\n\n"
        "[JsonFiles]\nrecentjson = Data/recents.json\n\n"
        "[PreferenceRecent]\nprefrecent = first\n\n"
        "[TreeMenuFiles]\ntree_menu_path = Data/TreeMenuFiles/\n\n"
        "[HtmlHelpFiles]\nhtml_help_path = Data/HtmlHelpFiles/\n\n"
        "[HtmlChatbot]\nhtml_chatbot = Data/HtmlChatbot/\n\n"
        "[HtmlExam]\nhtml_exam = Data/HtmlExam/\n\n"
        "[LicenseFiles]\nlicense_files = Data/LicenseFiles/\n\n"
        "[Logging]\nlogging = True\nlog_folder = Log\n\n"
        "[ExamLogging]\nexamlogging = True\nexamlog_folder = Log\n\n"
        "[ChatbotStatus]\nchatbotstatus = True\n\n"
        "[Font]\ncode_font = Consolas\neditor_font = Segoe UI\n\n"
        "[Data]\ndata_directory = Data/\n\n");
    QCOMPARE(d.toText(), expected);
    QCOMPARE(d.sections().size(), 18);
    // Written through the store, the file holds exactly these bytes.
    Configuration::writeDocument(d, Configuration::getDir());
    QCOMPARE(fileBytes(Configuration::getDir()), expected.toUtf8());
    Configuration back;
    QCOMPARE(back.getExamLogFolder(), QStringLiteral("Log"));
    QCOMPARE(back.getLogFolder(), QStringLiteral("Log"));
    // The same word serves as section and key: the section must match exactly, while the key is
    // lowered to "examlogging" before the look-up.
    QCOMPARE(back.getParam("ExamLogging", "ExamLogging"), QStringLiteral("True"));
    QCOMPARE(back.getHistoryMenuFontSize(), 10);
    QCOMPARE(back.getDataDirPath("data_directory"), QStringLiteral("Data/"));
}

void TestConfiguration::standardWithoutNameEndsInBlank()
{
    TempProgramDir dir({}, false);
    const QString text = Configuration().setStandard().toText();
    // An empty value still gets the separator, so the line ends in a blank after the equals sign.
    QVERIFY(text.contains(QStringLiteral("\n[System]\nsystem = \n\n")));
}

void TestConfiguration::standardRoundTrip()
{
    TempProgramDir dir({}, false);
    const IniDocument d = Configuration().setStandard();
    // The document compared here holds the empty system value, so reading "system = " back must
    // give a present key with an empty value, not an error or a missing key.
    QVERIFY(parse(d.toText()) == d);
}

void TestConfiguration::keysLowerCaseSectionsExact()
{
    // Keys are lowered on reading as well as on look-up: "Size" is stored as "size" and "SIZE"
    // finds it.
    IniDocument d = parse("[Size]\nSize = 16\n[Logging]\nlog_folder = Log\n");
    QCOMPARE(d.get("Size", "SIZE"), QStringLiteral("16"));
    QCOMPARE(d.keys("Size"), QStringList{"size"});
    QCOMPARE(d.get("Logging", "Log_folder"), QStringLiteral("Log"));
    try {
        d.get("size", "size");
        // QFAIL records the failure and returns from the function, so the catch block below does
        // not swallow it.
        QFAIL("section names must match exactly");
    } catch (const MissingSectionError &e) {
        QCOMPARE(e.subject(), QStringLiteral("size"));
    }
    QVERIFY_EXCEPTION_THROWN(d.get("Size", "editorsize"), MissingKeyError);
}

void TestConfiguration::defaultSectionAnswersEverySection()
{
    // B has its own "shared", which wins over the one in [DEFAULT]; A has none and falls back to
    // "yes". An unknown section still fails, even though the key exists in [DEFAULT].
    IniDocument d = parse("[DEFAULT]\nshared = yes\n[A]\nx = 1\n[B]\nshared = no\n");
    QCOMPARE(d.get("A", "shared"), QStringLiteral("yes"));
    QCOMPARE(d.get("B", "shared"), QStringLiteral("no"));
    QCOMPARE(d.get("DEFAULT", "shared"), QStringLiteral("yes"));
    QVERIFY_EXCEPTION_THROWN(d.get("C", "shared"), MissingSectionError);
    QVERIFY(d.toText().startsWith(QStringLiteral("[DEFAULT]\nshared = yes\n\n[A]\n")));
}

void TestConfiguration::percentExpansion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // Null and empty differ here: a null QString marks a row whose look-up must throw, while an
    // empty one would be an expected result.
    QTest::addColumn<QString>("expected"); // null: the look-up fails
    QTest::newRow("doubled") << "[S]\nv = 100%%\n" << "v" << "100%";
    QTest::newRow("reference") << "[Size]\nsize = 16\nv = %(size)s pt\n" << "v" << "16 pt";
    QTest::newRow("reference upper") << "[Size]\nsize = 16\nv = %(SIZE)s\n" << "v" << "16";
    QTest::newRow("reference to default") << "[DEFAULT]\nd = x\n[S]\nv = %(d)s\n" << "v" << "x";
    // c pulls in b, which pulls in a, whose "1%%" becomes "1%". The finished text must not be
    // scanned again, since the single percent before ">" would then count as a syntax error.
    QTest::newRow("nested") << "[S]\na = 1%%\nb = %(a)s\nc = <%(b)s>\n" << "c" << "<1%>";
    // A percent sign must be followed by a second one or by an opening bracket; "%1" is neither.
    QTest::newRow("single then digit") << "[S]\nv = 5%1\n" << "v" << QString();
    QTest::newRow("missing reference") << "[S]\nv = %(nope)s\n" << "v" << QString();
    QTest::newRow("unclosed") << "[S]\nv = %(size\n" << "v" << QString();
    // a needs b and b needs a, so expansion has to end in ValueSyntaxError instead of recursing
    // without end.
    QTest::newRow("loop") << "[S]\na = %(b)s\nb = %(a)s\n" << "a" << QString();
}

void TestConfiguration::percentExpansion()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const IniDocument d = parse(text);
    // For the row that opens with [DEFAULT], the first name must be "S", where v lives. This works
    // because sections() leaves [DEFAULT] out.
    const QString section = d.sections().first();
    if (expected.isNull())
        QVERIFY_EXCEPTION_THROWN(d.get(section, key), ValueSyntaxError);
    else
        QCOMPARE(d.get(section, key), expected);
}

void TestConfiguration::percentOnAssignment()
{
    TempProgramDir dir;
    const QByteArray before = fileBytes(Configuration::getDir());
    Configuration c;
    // A lone percent is refused before anything changes: the next two checks find the old value in
    // memory and the old bytes on disk.
    QVERIFY_EXCEPTION_THROWN(c.updateConfig("Tab", "tab", "50%"), ValueSyntaxError);
    QCOMPARE(c.getTab(), QStringLiteral("6"));
    QCOMPARE(fileBytes(Configuration::getDir()), before);
    // Values are passed in raw form. The file keeps "50%%" and the doubling is undone on look-up,
    // giving "50%".
    c.updateConfig("Tab", "tab", "50%%");
    QVERIFY(fileBytes(Configuration::getDir()).contains("tab = 50%%\n"));
    QCOMPARE(Configuration().getTab(), QStringLiteral("50%"));
    QVERIFY_EXCEPTION_THROWN(c.updateConfig("NoSuch", "x", "1"), MissingSectionError);
}

void TestConfiguration::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "10" << true << 10;
    QTest::newRow("plus") << "+10" << true << 10;
    QTest::newRow("minus") << "-3" << true << -3;
    // The text is set directly in the document and not read from a file, so it is the number
    // getter that has to accept the surrounding blanks.
    QTest::newRow("blanks") << " 12 " << true << 12;
    // Fractions are rejected, not cut down to 10.
    QTest::newRow("fraction") << "10.5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("word") << "on" << false << 0;
}

void TestConfiguration::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    TempProgramDir dir;
    Configuration c;
    // Changes the loaded document in memory and leaves the file alone.
    c.config.set("Size", "editorsize", text);
    if (ok) {
        QCOMPARE(c.getEditorFontSize(), value);
    } else {
        try {
            c.getEditorFontSize();
            QFAIL("expected an invalid-number error");
        } catch (const InvalidNumberError &e) {
            // The error carries the offending text unchanged, so a message can show what was
            // stored.
            QCOMPARE(e.subject(), text);
        }
    }
    // getFontSize returns text while getEditorFontSize converts to int; a bad editorsize must not
    // disturb its neighbour in [Size].
    QCOMPARE(c.getFontSize(), QStringLiteral("16"));
}

void TestConfiguration::getShellIsExact()
{
    IniDocument d = parse("[System]\nsystem = Windows\n");
    TempProgramDir dir;
    Configuration c;
    // Replaces everything that was loaded from the file, leaving [System] as the sole section.
    // That is why the history menu font look-up at the end fails on a missing section.
    c.config = d;
    QVERIFY(!c.getShell());
    c.config.set("System", "system", "");
    QVERIFY(!c.getShell());
    // Only the exact lower-case "windows" turns the result true; "Windows" and the empty value
    // above do not.
    c.config.set("System", "system", "windows");
    QVERIFY(c.getShell());
    QVERIFY_EXCEPTION_THROWN(c.getHistoryMenuFont(), MissingSectionError);
}

void TestConfiguration::readErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("duplicate section") << "[Size]\na = 1\n[Size]\nb = 2\n" << 3;
    QTest::newRow("duplicate key") << "[Tab]\ntab = 6\nTab = 4\n" << 3;
    QTest::newRow("key before header") << "# c\nx = 1\n[S]\n" << 2;
}

void TestConfiguration::readErrors()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    try {
        parse(text);
        QFAIL("the read must fail");
    } catch (const SettingsReadError &e) {
        QCOMPARE(e.lines(), QList<int>{line});
    }
}

void TestConfiguration::deferredErrorsNameAllLines()
{
    try {
        parse("[S]\nword\na = 1\n= empty key\nother\n");
        QFAIL("the read must fail");
    } catch (const SettingsReadError &e) {
        // The extra brackets keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(e.lines(), (QList<int>{2, 4, 5}));
    }
}

void TestConfiguration::colonAndContinuation()
{
    const IniDocument d = parse("[S]\na: 1\nb = http://x:80\n"
                                "tab = first\n    second\n\n    third\n\n\nc = z\n");
    QCOMPARE(d.get("S", "a"), QStringLiteral("1"));
    QCOMPARE(d.get("S", "b"), QStringLiteral("http://x:80"));
    QCOMPARE(d.get("S", "tab"), QStringLiteral("first\nsecond\n\nthird"));
    QCOMPARE(d.get("S", "c"), QStringLiteral("z"));
    // Continuation lines are written with a leading tab, and the empty one as a tab alone. Without
    // that indent "second" would be read as a line of its own and the round trip below would fail.
    QVERIFY(d.toText().contains(QStringLiteral("tab = first\n\tsecond\n\t\n\tthird\n")));
    QVERIFY(parse(d.toText()) == d);
    // "\r\n" and "\r" line ends read alike.
    QCOMPARE(parse("[S]\r\nx = 1\ry = 2\r\n").get("S", "y"), QStringLiteral("2"));
}

void TestConfiguration::commentsGoneAfterRewrite()
{
    TempProgramDir dir;
    QFile f(Configuration::getDir());
    QVERIFY(f.open(QIODevice::Append));
    // Appended behind the last standard section. A semicolon or hash starts a comment at the
    // beginning of a line, while one after a value belongs to the value.
    f.write("; a comment\n[Extra]\n# another\nk = v ; not a comment\n");
    // Closing flushes the appended text, so the Configuration built next sees it.
    f.close();
    Configuration c;
    QCOMPARE(c.config.get("Extra", "k"), QStringLiteral("v ; not a comment"));
    // Changing one key rewrites the whole file from the document in memory, which holds no
    // comments; the unrelated [Extra] section survives.
    c.updateConfig("Tab", "tab", "4");
    const QByteArray bytes = fileBytes(Configuration::getDir());
    QVERIFY(!bytes.contains("# another"));
    QVERIFY(!bytes.contains("; a comment"));
    QVERIFY(bytes.endsWith("[Extra]\nk = v ; not a comment\n\n"));
}

void TestConfiguration::snapshotsAreIndependent()
{
    TempProgramDir dir;
    Configuration a;
    Configuration b;
    // Both objects loaded the file before this write. a keeps its own copy with 6, and an object
    // constructed afterwards reads 4.
    b.updateConfig("Tab", "tab", "4");
    QCOMPARE(a.getTab(), QStringLiteral("6"));
    QCOMPARE(Configuration().getTab(), QStringLiteral("4"));
}

void TestConfiguration::newKeyGoesLast()
{
    TempProgramDir dir;
    Configuration c;
    // A key not yet in the section is added after its last key, in lower case; an unknown section
    // is an error and is not created.
    c.updateConfig("Size", "Brand_New", "7");
    QVERIFY(fileBytes(Configuration::getDir()).contains("historymenusize = 10\nbrand_new = 7\n\n[JsonFiles]"));
    const QByteArray before = fileBytes(Configuration::getDir());
    QVERIFY_EXCEPTION_THROWN(c.updateConfig("Nope", "k", "v"), MissingSectionError);
    QCOMPARE(fileBytes(Configuration::getDir()), before);
}

void TestConfiguration::missingFile()
{
    TempProgramDir dir({}, false);
    // A missing file is no error at construction: the document is merely empty, and the first
    // look-up throws.
    Configuration c;
    try {
        c.getSystem();
        QFAIL("missing section expected");
    } catch (const MissingSectionError &e) {
        QCOMPARE(e.subject(), QStringLiteral("System"));
    }
    QVERIFY_EXCEPTION_THROWN(c.updateConfig("System", "system", "gnome"), MissingSectionError);
    // The failed update must not have created a file. The rmdir that follows depends on this as
    // well, as it removes only an empty folder.
    QVERIFY(!QFile::exists(Configuration::getDir()));
    // No Config folder at all: the write error carries the system's reason.
    QDir(dir.path()).rmdir("Config");
    // Without the section, updateConfig would stop at the section check, as above, and never reach
    // the write under test.
    c.config.addSection("System");
    try {
        c.updateConfig("System", "system", "gnome");
        QFAIL("write error expected");
    } catch (const SettingsWriteError &e) {
        QVERIFY(!e.text().isEmpty());
    }
    // The value is set before the write is tried, so it stays in memory although the write failed.
    QCOMPARE(c.getSystem(), QStringLiteral("gnome"));
}

void TestConfiguration::strictUtf8()
{
    TempProgramDir dir;
    // 0xE9 opens a three-byte UTF-8 sequence, but a line end follows, so the bytes are invalid.
    // The constructor must throw instead of substituting a replacement character.
    dir.writeFile("Config/kivra.ini", QByteArray("[Font]\ncode_font = Caf\xe9\n"));
    QVERIFY_EXCEPTION_THROWN(Configuration(), SettingsReadError);
    dir.writeFile("Config/kivra.ini", QString("[Font]\ncode_font = Çağrı\n").toUtf8());
    QCOMPARE(Configuration().getCodeFont(), QStringLiteral("Çağrı"));
}

void TestConfiguration::paths()
{
    TempProgramDir dir;
    QVERIFY(Configuration::getHomeDir().endsWith('/'));
    QVERIFY(!Configuration::getHomeDir().endsWith("//"));
    QVERIFY(Configuration::getDir().endsWith("/Config/kivra.ini"));
    QCOMPARE(Configuration::checkPath("C:\\a\\b"), QStringLiteral("C:/a/b"));
    QCOMPARE(Configuration::checkPath("/a/b"), QStringLiteral("/a/b"));
    // A null string lifts the override; the last line of the test sets it to the temporary folder
    // again.
    Configuration::setHomeDirOverride(QString());
    // Without an override the folder of the running executable is used.
    QCOMPARE(Configuration::getHomeDir(), QCoreApplication::applicationDirPath() + '/');
    Configuration::setHomeDirOverride(dir.path());
}

void TestConfiguration::detection_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name"); // empty: none
    // The whole prefix must match, hyphen included, with case ignored. "XFCE-" maps to "pardus",
    // the key used for xfce4-terminal, while "gnome-flashback-" and "kde" give no name.
    QTest::newRow("gnome upper") << "GNOME-" << "gnome";
    QTest::newRow("xfce upper") << "XFCE-" << "pardus";
    QTest::newRow("mate") << "mate-" << "mate";
    QTest::newRow("kde") << "kde-" << "kde";
    QTest::newRow("xterm") << "xterm-" << "xterm";
    QTest::newRow("only begins") << "gnome-flashback-" << "";
    QTest::newRow("no hyphen") << "kde" << "";
    QTest::newRow("other") << "lxde-" << "";
    QTest::newRow("empty") << "" << "";
}

void TestConfiguration::detection()
{
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    // The environment belongs to the whole process, so the variable is removed again before later
    // tests run; an unset variable must give no name, just like an empty one.
    qputenv("XDG_MENU_PREFIX", prefix.toUtf8());
    const auto got = detectos().osEnvironment();
    if (name.isEmpty())
        QVERIFY(!got.has_value());
    else
        QCOMPARE(got.value_or(QString()), name);
    qunsetenv("XDG_MENU_PREFIX");
    QVERIFY(!detectos().osEnvironment().has_value());
}

void TestConfiguration::detectionWritesNothingWhenEqual()
{
    TempProgramDir dir;
    Configuration().updateConfig("System", "system", "gnome");
    QFile f(Configuration::getDir());
    f.open(QIODevice::Append);
    // This comment line is the probe: any rewrite would drop it, as commentsGoneAfterRewrite
    // shows, so identical bytes prove that writeIni wrote nothing.
    f.write("# kept\n");
    f.close();
    const QByteArray before = fileBytes(Configuration::getDir());
    qputenv("XDG_MENU_PREFIX", "gnome-");
    detectos().writeIni();
    qunsetenv("XDG_MENU_PREFIX");
    QCOMPARE(fileBytes(Configuration::getDir()), before);
}

void TestConfiguration::detectionRecordsOnlyTheName()
{
    TempProgramDir dir;
    Configuration c;
    c.updateConfig("System", "system", "mate");
    c.updateConfig("Size", "size", "22");
    qputenv("XDG_MENU_PREFIX", "gnome-");
    // Recording the detected name has to keep the other settings: size stays 22 and does not fall
    // back to the standard 16.
    detectos().writeIni();
    qunsetenv("XDG_MENU_PREFIX");
    Configuration after;
    QCOMPARE(after.getSystem(), QStringLiteral("gnome"));
    QCOMPARE(after.getFontSize(), QStringLiteral("22"));
}

// With no detected name, writeIni keeps a stored name it knows, such as "kde", and replaces an
// unknown or empty one with "xterm".
void TestConfiguration::detectionWithoutNameKeepsValidStoredName()
{
    TempProgramDir dir;
    Configuration().updateConfig("System", "system", "kde");
    qunsetenv("XDG_MENU_PREFIX");
    detectos().writeIni();
    QCOMPARE(Configuration().getSystem(), QStringLiteral("kde"));
    Configuration().updateConfig("System", "system", "beos");
    detectos().writeIni();
    QCOMPARE(Configuration().getSystem(), QStringLiteral("xterm"));
    Configuration().updateConfig("System", "system", "");
    detectos().writeIni();
    QCOMPARE(Configuration().getSystem(), QStringLiteral("xterm"));
}

void TestConfiguration::detectionWithoutSystemSectionWritesDefaults()
{
    TempProgramDir dir({}, false);
    // The file is readable but has no [System]. writeIni then puts the full standard document in
    // its place, so the size of 30 is lost and reads 16 afterwards.
    dir.writeFile("Config/kivra.ini", "[Size]\nsize = 30\n");
    qputenv("XDG_MENU_PREFIX", "mate-");
    detectos().writeIni();
    Configuration after;
    QCOMPARE(after.getSystem(), QStringLiteral("mate"));
    QCOMPARE(after.getFontSize(), QStringLiteral("16"));
    // No file at all: created.
    QFile::remove(Configuration::getDir());
    detectos().writeIni();
    qunsetenv("XDG_MENU_PREFIX");
    QCOMPARE(Configuration().getSystem(), QStringLiteral("mate"));
}

void TestConfiguration::unreadableFileIsKeptAside()
{
    TempProgramDir dir({}, false);
    // The repeated [Size] header makes the file unreadable, as in readErrors.
    dir.writeFile("Config/kivra.ini", "[Size]\nsize = 1\n[Size]\n");
    // Set before the rescue, because the fresh settings file takes its system name from the
    // detection.
    qputenv("XDG_MENU_PREFIX", "kde-");
    // Returns true when it had to step in: the old bytes move unchanged to kivra.ini.bad and a
    // readable file takes their place. The second call finds that file in order and returns false.
    QVERIFY(detectos::rescueUnreadableSettings());
    qunsetenv("XDG_MENU_PREFIX");
    QCOMPARE(dir.readFile("Config/kivra.ini.bad"), QByteArray("[Size]\nsize = 1\n[Size]\n"));
    QCOMPARE(Configuration().getSystem(), QStringLiteral("kde"));
    QVERIFY(!detectos::rescueUnreadableSettings());
}

// Creates a QCoreApplication without a GUI, which the applicationDirPath call in paths needs. The
// .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
