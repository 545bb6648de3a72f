// The token file "Config/token": which lines are token lines, what a new
// sign-in and a refused restore make of a file, and how the file is kept
// from other users and from links.
#include "Components/LoginProcesses/login.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QFile>
#include <QtTest>
#include <sys/stat.h>

// Tests the functions of `tokenfile` on byte arrays first, then through Login::storeToken() on
// real files. The byte tests need no folder; the file tests each make their own TempProgramDir,
// which goes away at the end of the test.
class TestLoginTokenFile : public QObject {
    Q_OBJECT
private:
    // Gives the permission bits of a path, or -1 if it cannot be examined. lstat() looks at a link
    // itself, so a link in the file's place is not mistaken for its target.
    static int modeOf(const QString &path)
    {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return -1;
        // The mask drops the file type: a regular file with mode 0100600 gives 0600.
        return int(st.st_mode & 07777);
    }

private slots:
    void initTestCase() { kivraInitResources(); }

    void storedToken_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("token");
        QTest::newRow("one line") << QByteArray("token: abc\n") << "abc";
        QTest::newRow("no final line feed") << QByteArray("token: abc") << "abc";
        QTest::newRow("CRLF") << QByteArray("user: x\r\ntoken: abc\r\n") << "abc";
        QTest::newRow("last of two wins") << QByteArray("token: first\ntoken: second\n") << "second";
        // The key ends at the first colon; later ones belong to the value.
        QTest::newRow("value holds a colon") << QByteArray("token: ab:cd\n") << "ab:cd";
        QTest::newRow("no blank after colon") << QByteArray("token:abc\n") << "abc";
        QTest::newRow("blanks and tabs stripped") << QByteArray("token: \t abc \t \n") << "abc";
        // An emptied token line gives an empty string, while a file without a token line gives a
        // null one (QString() in the rows below). The two states are kept apart.
        QTest::newRow("emptied") << QByteArray("token: \n") << "";
        QTest::newRow("emptied, no blank") << QByteArray("token:   ") << "";
        QTest::newRow("capital key is not a token line") << QByteArray("Token: abc\n") << QString();
        QTest::newRow("blank before key is not a token line") << QByteArray(" token: abc\n") << QString();
        QTest::newRow("blank after key is not a token line") << QByteArray("token : abc\n") << QString();
        QTest::newRow("other keys only") << QByteArray("user: x\nlang: tr\n") << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("UTF-8 value") << QByteArray("token: çğü\n") << "çğü";
        // A lone carriage return ends a line too, so this is two token lines, and the last one
        // wins.
        QTest::newRow("old Mac line ends") << QByteArray("token: a\rtoken: b\r") << "b";
    }
    void storedToken()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, token);
        const QString got = tokenfile::storedToken(content);
        QCOMPARE(got, token);
        // QCOMPARE treats a null and an empty QString as equal, so the difference between "no
        // token line" and "emptied" needs this second check.
        QCOMPARE(got.isNull(), token.isNull());
    }

    // What a sign-in makes of a file (the new token is "NEW") and what a
    // refused restore makes of it (every token value emptied).
    void rewrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("afterSignIn");
        QTest::addColumn<QByteArray>("afterRefusal");
        QTest::newRow("one token line") << QByteArray("token: old\n") << QByteArray("token: NEW\n")
                                        << QByteArray("token: \n");
        QTest::newRow("other key, then token") << QByteArray("user: x\ntoken: old\n")
                                               << QByteArray("user: x\ntoken: NEW\n")
                                               << QByteArray("user: x\ntoken: \n");
        QTest::newRow("token between others") << QByteArray("a: 1\ntoken: old\nb: 2\n")
                                              << QByteArray("a: 1\ntoken: NEW\nb: 2\n")
                                              << QByteArray("a: 1\ntoken: \nb: 2\n");
        // Both lines are changed, so no old token is left behind in an earlier line.
        QTest::newRow("two token lines") << QByteArray("token: one\ntoken: two\n")
                                         << QByteArray("token: NEW\ntoken: NEW\n")
                                         << QByteArray("token: \ntoken: \n");
        QTest::newRow("emptied, no line end") << QByteArray("token: ") << QByteArray("token: NEW\n")
                                              << QByteArray("token: \n");
        // Neither line counts as a token line. A sign-in therefore adds its own at the end, and a
        // refusal finds nothing to empty.
        QTest::newRow("capital and indented keys left alone")
            << QByteArray("Token: a\n token: b\n") << QByteArray("Token: a\n token: b\ntoken: NEW\n")
            << QByteArray("Token: a\n token: b\n");
        QTest::newRow("other keys only") << QByteArray("user: x\n") << QByteArray("user: x\ntoken: NEW\n")
                                         << QByteArray("user: x\n");
        // Without the added line feed the result would be "user: xtoken: NEW", and the token would
        // be lost inside another line. A refusal adds nothing and leaves the bytes as they were.
        QTest::newRow("last line without line feed gets one")
            << QByteArray("user: x") << QByteArray("user: x\ntoken: NEW\n") << QByteArray("user: x");
        QTest::newRow("CRLF lines written with LF") << QByteArray("user: x\r\ntoken: old\r\n")
                                                    << QByteArray("user: x\ntoken: NEW\n")
                                                    << QByteArray("user: x\ntoken: \n");
        QTest::newRow("key without colon is the whole line") << QByteArray("token\ntoken: old\n")
                                                             << QByteArray("token\ntoken: NEW\n")
                                                             << QByteArray("token\ntoken: \n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("token: NEW\n") << QByteArray();
        // These two bytes are not valid UTF-8; decoding the file to text and encoding it again
        // would change them.
        QTest::newRow("non-UTF-8 bytes of other lines kept") << QByteArray("x: \xff\xfe\ntoken: a\n")
                                                             << QByteArray("x: \xff\xfe\ntoken: NEW\n")
                                                             << QByteArray("x: \xff\xfe\ntoken: \n");
    }
    void rewrite()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, afterSignIn);
        QFETCH(QByteArray, afterRefusal);
        // The last argument decides what happens without a token line: true appends one, false
        // leaves the content alone. A null token empties the value.
        QCOMPARE(tokenfile::withToken(before, QStringLiteral("NEW"), true), afterSignIn);
        QCOMPARE(tokenfile::withToken(before, QString(), false), afterRefusal);
    }

    void pathIsConfigTokenOfTheProgramFolder()
    {
        TempProgramDir dir;
        QCOMPARE(tokenfile::path(), dir.file("Config/token"));
    }

    void storeTokenCreatesOwnerOnlyFile()
    {
        TempProgramDir dir;
        Login login(nullptr);
        login.storeToken(QStringLiteral("abc"));
        QCOMPARE(dir.readFile("Config/token"), QByteArray("token: abc\n"));
        // Mode 0600 lets the owner read and write and gives group and others nothing.
        QCOMPARE(modeOf(dir.file("Config/token")), 0600);
    }

    // A file that others could read before is owner-only after every write.
    void everyWriteLeavesTheFileOwnerOnly()
    {
        TempProgramDir dir;
        const QString path = dir.file("Config/token");
        dir.writeFile("Config/token", "user: x\ntoken: old\n");
        // Writing to an existing file does not by itself change its mode, so the file is opened up
        // first to show that the write tightens it.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0664) == 0);
        Login login(nullptr);
        login.storeToken(QStringLiteral("new"));
        QCOMPARE(dir.readFile("Config/token"), QByteArray("user: x\ntoken: new\n"));
        QCOMPARE(modeOf(path), 0600);

        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        // Calls the write function directly, so the rule is shown to hold below storeToken() as
        // well.
        tokenfile::write(path, "token: \n", true);
        QCOMPARE(modeOf(path), 0600);
    }

    // A link in the file's place could make the program write the token
    // anywhere or read another file: it is refused, and the link's target is
    // left untouched.
    void linkInPlaceIsRefused()
    {
        TempProgramDir dir;
        const QString target = dir.file("elsewhere");
        dir.writeFile("elsewhere", "token: theirs\n");
        QVERIFY(QFile::link(target, dir.file("Config/token")));
        QByteArray content;
        QVERIFY_EXCEPTION_THROWN(tokenfile::read(dir.file("Config/token"), &content), tokenfile::Error);
        Login login(nullptr);
        QVERIFY_EXCEPTION_THROWN(login.storeToken(QStringLiteral("mine")), tokenfile::Error);
        // The target's content is unchanged, and the next check shows that the link was not
        // replaced by a regular file either.
        QCOMPARE(dir.readFile("elsewhere"), QByteArray("token: theirs\n"));
        QVERIFY(QFileInfo(dir.file("Config/token")).isSymLink());

        // Removes the link and not its target, which makes room for the second case.
        QFile::remove(dir.file("Config/token"));
        // Opening a dangling link for writing would normally create its target, so the test also
        // checks that "missing" has not come into being.
        QVERIFY(QFile::link(dir.file("missing"), dir.file("Config/token"))); // dangling
        QVERIFY_EXCEPTION_THROWN(login.storeToken(QStringLiteral("mine")), tokenfile::Error);
        QVERIFY(!QFile::exists(dir.file("missing")));
    }

    // A pipe in the file's place would hold the start up forever.
    void specialFileInPlaceIsRefused()
    {
        TempProgramDir dir;
        // Opening a pipe for reading normally blocks until a writer appears. If read() did that,
        // this test would hang instead of failing.
        QVERIFY(::mkfifo(QFile::encodeName(dir.file("Config/token")).constData(), 0600) == 0);
        QByteArray content;
        QVERIFY_EXCEPTION_THROWN(tokenfile::read(dir.file("Config/token"), &content), tokenfile::Error);
    }

    void missingConfigFolderIsAnError()
    {
        TempProgramDir dir;
        Login login(nullptr);
        // The folder is removed after Login has been built, so the error comes from storeToken()
        // and not from the constructor.
        QVERIFY(QDir(dir.file("Config")).removeRecursively());
        // The try block is written out because the message is checked too, which
        // QVERIFY_EXCEPTION_THROWN does not allow.
        try {
            login.storeToken(QStringLiteral("abc"));
            QFAIL("no error");
        } catch (const tokenfile::Error &e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Oturum bilgisi kaydedilemedi.")));
        }
        QVERIFY(!QFile::exists(dir.file("Config/token")));
    }

    void usableTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "eyJhbGciOi.abc-123_x" << true;
        // Blanks inside a value survive storing and reading; blanks at its ends would be stripped,
        // which is why the rows with leading or trailing ones are unusable.
        QTest::newRow("inner blank") << "ab cd" << true;
        QTest::newRow("colon") << "a:b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading blank") << " abc" << false;
        QTest::newRow("trailing tab") << "abc\t" << false;
        // A line break would split the stored token line in two.
        QTest::newRow("line feed inside") << "ab\ncd" << false;
        QTest::newRow("carriage return at end") << "abc\r" << false;
        // The length is given because the string would otherwise end at the NUL and the row would
        // test just "ab".
        QTest::newRow("NUL") << QString::fromLatin1("ab\0cd", 5) << false;
        // The literal is split because "c" and "d" are hex digits and would be read as part of the
        // \x escape.
        QTest::newRow("DEL") << "ab\x7f" "cd" << false;
        // The two bytes are the UTF-8 form of U+0085, a control character outside ASCII; the next
        // row holds U+2028.
        QTest::newRow("C1 control") << QString::fromUtf8("ab\xc2\x85") << false;
        QTest::newRow("line separator") << QString::fromUtf8("ab\xe2\x80\xa8") << false;
    }
    void usableTokens()
    {
        QFETCH(QString, token);
        QFETCH(bool, usable);
        QCOMPARE(Login::isUsableToken(token), usable);
    }
};

QTEST_MAIN(TestLoginTokenFile)
#include "tst_login_tokenfile.moc"
