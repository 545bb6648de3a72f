// The sign-in and sign-up dialogs on their own: their look, the checks made
// before anything is sent, the forms sent to the stand-in web service and
// what each kind of reply leads to.
#include "Components/LoginProcesses/login.h"
#include "Components/LoginProcesses/register.h"
#include "modalanswerer.h"
#include "net/webclient.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <sys/utsname.h>

namespace {

// The single account the service starts with. The sign-in tests use its address and password, and
// the sign-up tests use the same address to provoke the "existing account" refusal.
const QByteArray seed = R"({"learners": [{"email": "ali@okul.test", "password": "gizli",
                                           "fullname": "Ali Veli"}]})";

// The form fields of a recorded request, as [name, value] pairs in order.
QList<QPair<QString, QString>> fieldsOf(const QVariantMap &request)
{
    // The recorded fields are JSON text holding an array of two-element arrays. A list of pairs
    // keeps their order, which a map would lose. An empty request map, as value(0) gives when
    // nothing was sent, yields an empty list.
    QList<QPair<QString, QString>> out;
    const QJsonArray pairs = QJsonDocument::fromJson(request.value("fields").toString().toUtf8()).array();
    for (const auto &p : pairs)
        out << qMakePair(p.toArray().at(0).toString(), p.toArray().at(1).toString());
    return out;
}

// The top-left corner the dialogs are expected to have, worked out from the full geometry of the
// primary screen and not from the area left free by panels.
QPoint centred(const QWidget &w)
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // Rounds down for negative values too, where integer division would round towards zero: a
    // window 5 pixels wider than the screen gives -3 here, not -2.
    auto floorHalf = [](int a) { return int(std::floor(a / 2.0)); };
    return QPoint(floorHalf(s.width() - w.width()), floorHalf(s.height() - w.height()));
}

} // namespace

// Each test drives a dialog directly: it fills the public input fields, clicks the button and then
// looks at the dialog, the message box, the requests the service recorded and the token file.
// Answers for message boxes have to be queued before the click, since the click returns after the
// whole exchange is over. The program folder is new for each test, so a token file found in it was
// written by that test.
class TestLoginDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Stays empty until a test calls startService(); unreachableServiceIsShown() depends on there
    // being no service.
    std::unique_ptr<StandInService> service;

    // Starts a service with the seeded account. A failed start is recorded as a failure of the
    // calling test, together with the service's error text.
    void startService()
    {
        service = std::make_unique<StandInService>(seed);
        QVERIFY2(service->start(), qPrintable(service->errorText()));
    }

    // The one box a failed call shows: critical, the text as plain text
    // (`text` empty: any text but `notThis`).
    static void checkFailureBox(const ModalAnswerer &boxes, const QString &text, const QString &notThis = {})
    {
        // The count is checked first, so the checks that follow have a box to describe.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(boxes.box().textFormat, Qt::PlainText);
        // With an expected text the match is exact. Without one, some text must be there, and it
        // must not begin with `notThis`; the sign-up tests pass the first word of the success
        // message, so a success box cannot pass for a failure.
        if (!text.isEmpty())
            QCOMPARE(boxes.text(), text);
        else
            QVERIFY(!boxes.text().isEmpty() && (notThis.isEmpty() || !boxes.text().startsWith(notThis)));
    }

    // Sets the texts directly, without key events, and leaves the button to the test.
    static void fill(Login &d, const QString &mail, const QString &password)
    {
        d.input_email->setText(mail);
        d.input_sifre->setText(password);
    }
    // Takes the texts in the order first name, surname, e-mail, password, repeated password.
    // value() gives an empty string for an entry that a short list lacks.
    static void fill(Register &d, const QStringList &texts)
    {
        QLineEdit *fields[] = {d.input_ad, d.input_soyad, d.input_email, d.input_sifre, d.input_sifre_r};
        for (int i = 0; i < 5; ++i)
            fields[i]->setText(texts.value(i));
    }

private slots:
    void initTestCase() { kivraInitResources(); }
    void init() { dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"}); }
    // Takes things down in the reverse order of their creation; reset() does nothing for a service
    // that was not started.
    void cleanup()
    {
        service.reset();
        dir.reset();
    }

    // ------------------------------------------------------------ looks

    void signInDialogLook()
    {
        Login d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Giriş Yap"));
        QCOMPARE(d.styleSheet(), QStringLiteral("background-color: #CAD7E0;"));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(d.minimumSize(), QSize(330, 200));
        QCOMPARE(d.maximumSize(), QSize(330, 200));
        QVERIFY(!d.parentWidget());
        QVERIFY(!d.windowIcon().isNull());
        QCOMPARE(d.groupBox->objectName(), QStringLiteral("settingsTab"));
        QCOMPARE(d.groupBox->styleSheet(), QStringLiteral(" background-color: rgb(255, 255, 255);"));
        // The layout holds just the group box. The labels, inputs and button are placed by
        // coordinates, so their positions are checked one by one.
        QCOMPARE(d.layout()->count(), 1);
        QCOMPARE(d.layout()->itemAt(0)->widget(), d.groupBox);
        QCOMPARE(d.email->text(), QStringLiteral("E-mail: "));
        QCOMPARE(d.sifre->text(), QStringLiteral("Şifre: "));
        QCOMPARE(d.email->pos(), QPoint(30, 30));
        QCOMPARE(d.sifre->pos(), QPoint(30, 60));
        QCOMPARE(d.input_email->geometry(), QRect(95, 30, 170, 25));
        QCOMPARE(d.input_sifre->geometry(), QRect(95, 60, 170, 25));
        QCOMPARE(d.input_sifre->echoMode(), QLineEdit::Password);
        QCOMPARE(d.input_email->echoMode(), QLineEdit::Normal);
        QCOMPARE(d.button->text(), QStringLiteral("Giriş Yap"));
        QCOMPARE(d.button->geometry(), QRect(90, 100, 100, 40));
        QVERIFY(d.button->styleSheet().startsWith("QPushButton { color: white;padding: 5px;"));
        const Configuration c;
        // The casts give the list one element type; from mixed pointer types the loop could not
        // deduce it.
        for (QWidget *w : {static_cast<QWidget *>(d.groupBox), static_cast<QWidget *>(d.email),
                           static_cast<QWidget *>(d.input_sifre), static_cast<QWidget *>(d.button)}) {
            // The expected font comes from a Configuration made in this test, so the check follows
            // the configured editor font and not a fixed name or size.
            QCOMPARE(w->font().family(), c.getEditorFont());
            QCOMPARE(w->font().pointSize(), c.getEditorFontSize());
        }
        QCOMPARE(d.pos(), centred(d));
    }

    void signUpDialogLook()
    {
        Register d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Kayıt Ol"));
        QCOMPARE(d.minimumSize(), QSize(330, 290));
        QCOMPARE(d.maximumSize(), QSize(330, 290));
        QVERIFY(!d.parentWidget());
        QCOMPARE(d.groupBox->objectName(), QStringLiteral("settingsTab"));
        const QList<QLabel *> labels{d.ad, d.soyad, d.email, d.sifre, d.sifre_r};
        const QList<QLineEdit *> fields{d.input_ad, d.input_soyad, d.input_email, d.input_sifre, d.input_sifre_r};
        const QStringList texts{"Ad: ", "Soyad: ", "E-mail: ", "Şifre: ", "Şifre: "};
        const QStringList placeholders{"Adı", "Soyadı", "E-mail", "Şifre", "Şifre Tekrar"};
        // The five rows are 30 pixels apart and start at 30, so the last one (i = 4) sits at 150.
        // Rows 3 and 4 are the password and its repeat, and they hide what is typed.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(labels[i]->text(), texts[i]);
            QCOMPARE(labels[i]->pos(), QPoint(30, 30 + 30 * i));
            QCOMPARE(fields[i]->geometry(), QRect(100, 30 + 30 * i, 170, 25));
            QCOMPARE(fields[i]->placeholderText(), placeholders[i]);
            QCOMPARE(fields[i]->echoMode(), i >= 3 ? QLineEdit::Password : QLineEdit::Normal);
        }
        QCOMPARE(d.button->text(), QStringLiteral("Kayıt Ol"));
        QCOMPARE(d.button->geometry(), QRect(90, 200, 100, 40));
        QCOMPARE(d.button->styleSheet(), dialogButtonStyle());
        QCOMPARE(d.pos(), centred(d));
    }

    // ------------------------------------------------------------ sign-in

    void signInFormFieldsInOrder()
    {
        // The test asks the system itself, so the expected host name and version are those of the
        // machine it runs on.
        struct utsname names {};
        QCOMPARE(uname(&names), 0);
        const auto f = Login::loginFields("a@b.c", "p");
        QStringList keys;
        for (const auto &p : f)
            keys << p.first;
        // Comparing the key list fixes both the names and their order, and the indexes used below
        // rely on that order. The value of "mac_address" (index 2) is left unchecked.
        QCOMPARE(keys, (QStringList{"email", "password", "mac_address", "network_name", "os_name", "os_version",
                                    "group"}));
        QCOMPARE(f[3].second, QString::fromLocal8Bit(names.nodename));
        QCOMPARE(f[4].second, QStringLiteral("Linux"));
        QCOMPARE(f[5].second, QString::fromLocal8Bit(names.version));
        QVERIFY(f[5].second.startsWith('#')); // the version field, not the release
        QCOMPARE(f[6].second, QStringLiteral("student"));
    }

    // One row for each way in which at least one of the two fields is empty.
    void emptyFieldSendsNothing_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << "ali@okul.test" << "";
        QTest::newRow("no e-mail") << "" << "gizli";
        QTest::newRow("neither") << "" << "";
    }
    void emptyFieldSendsNothing()
    {
        QFETCH(QString, mail);
        QFETCH(QString, password);
        startService();
        Login d(nullptr);
        fill(d, mail, password);
        // No answer is queued here, because an empty field is meant to be ignored silently.
        ModalAnswerer boxes; // any box would be unexpected
        d.button->click();
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(service->requests().size(), 0);
        // isNull() is stricter than isEmpty(): it also fails if the token was set to an empty
        // string.
        QVERIFY(d.token.isNull());
        QVERIFY(!QFile::exists(dir->file("Config/token")));
    }

    void signInSendsTheFormAndStoresTheToken()
    {
        startService();
        Login d(nullptr);
        // The spy has to exist before the click, because the dialog is accepted while the click is
        // still running.
        QSignalSpy accepted(&d, &QDialog::accepted);
        fill(d, "ali@okul.test", "gizli");
        d.button->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.kullanici, QStringLiteral("Ali Veli"));
        QVERIFY(!d.token.isEmpty());
        // The file holds exactly one token line ending in a line feed, which is the form
        // tokenfile::storedToken() reads back.
        QCOMPARE(dir->readFile("Config/token"), ("token: " + d.token + "\n").toUtf8());

        const auto sent = service->requests("/api/v1/user/login");
        QCOMPARE(sent.size(), 1);
        // A null value means that the request carried no authorization header; there is no token
        // to send before a sign-in.
        QVERIFY(sent[0].value("authorization").isNull());
        QCOMPARE(sent[0].value("content_type").toString(), QStringLiteral("application/x-www-form-urlencoded"));
        const auto fields = fieldsOf(sent[0]);
        // The service's record shows "***" in place of the password, so the expected list is built
        // with that text. The remaining fields are compared with what loginFields() gives on this
        // machine.
        const auto expected = Login::loginFields("ali@okul.test", "***");
        QCOMPARE(fields.size(), expected.size());
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(fields[i], expected[i]);
        // The token is the one the service issued.
        QCOMPARE(service->rows("SELECT token FROM tokens").value(0).value("token").toString(), d.token);
    }

    // Only a truly empty field stops the sign-in. Two blanks are neither trimmed nor taken as
    // empty; they reach the service, whose refusal accounts for the one box.
    void blanksOnlyEmailIsSentAsTyped()
    {
        startService();
        Login d(nullptr);
        fill(d, "  ", "gizli");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d.button->click();
        QCOMPARE(boxes.count(), 1);
        // Field 0 is the e-mail. The value() calls fall back to defaults, so a missing request
        // shows up as a failed comparison and not as an index out of range.
        QCOMPARE(fieldsOf(service->requests("/api/v1/user/login").value(0)).value(0).second, QStringLiteral("  "));
    }

    // A refusal shows the service's own words as they are (markup too, as
    // plain text); the fields stay, and the button sends again.
    void refusalShowsDescriptionAndKeepsFields()
    {
        startService();
        Login d(nullptr);
        fill(d, "ali@okul.test", "yanlış");
        ModalAnswerer boxes;
        // Two answers are queued, one for each of the two clicks below.
        boxes.answer("Tamam").answer("Tamam");
        d.button->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("E-posta adresi ya da şifre hatalı."));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(boxes.box().textFormat, Qt::PlainText);
        QCOMPARE(d.input_email->text(), QStringLiteral("ali@okul.test"));
        QCOMPARE(d.input_sifre->text(), QStringLiteral("yanlış"));
        QVERIFY(d.token.isNull());
        QVERIFY(!QFile::exists(dir->file("Config/token")));

        // Replaces the next reply of the sign-in path, so the second click gets a description
        // containing markup. The box must show the tags as characters.
        QVERIFY(service->failNextReply(401, R"({"ok": false, "description": "<b>Hesap</b> kilitli", "result": {}})",
                                       "/api/v1/user/login"));
        d.button->click();
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(), QStringLiteral("<b>Hesap</b> kilitli"));
        QCOMPARE(boxes.box().textFormat, Qt::PlainText);
        // Both clicks reached the service, so the button still works after a refusal.
        QCOMPARE(service->requests("/api/v1/user/login").size(), 2);
    }

    // Replies the sign-in cannot use: each is a failure shown in a critical
    // box, and nothing of the sign-in is kept.
    void unusableRepliesChangeNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text"); // empty: any text
        QTest::newRow("HTML page") << 502 << QByteArray("<html><body>Bad gateway</body></html>") << "";
        // A missing "ok" is reported as such, although the reply does hold a token.
        QTest::newRow("no ok") << 200 << QByteArray(R"({"result": {"token": "t"}})")
                               << "Sunucunun yanıtında \"ok\" yok";
        // The text "true" does not count as a yes, so the reply is handled as a refusal and its
        // description is shown.
        QTest::newRow("ok as text") << 200 << QByteArray(R"({"ok": "true", "description": "Olmadı"})") << "Olmadı";
        QTest::newRow("refusal without description") << 200 << QByteArray(R"({"ok": false})")
                                                     << "Sunucunun yanıtında \"description\" yok";
        QTest::newRow("no result") << 200 << QByteArray(R"({"ok": true, "description": ""})")
                                   << "Sunucunun yanıtında \"result\" yok";
        QTest::newRow("no token") << 200 << QByteArray(R"({"ok": true, "result": {"user_fullname": "Ali"}})")
                                  << "Sunucunun yanıtında kullanılabilir bir oturum anahtarı yok.";
        // The number 1 does count as a yes: the expected message is about the token, so the "ok"
        // check has been passed.
        QTest::newRow("token not a text") << 200 << QByteArray(R"({"ok": 1, "result": {"token": 5, "user_fullname": "A"}})")
                                          << "Sunucunun yanıtında kullanılabilir bir oturum anahtarı yok.";
        QTest::newRow("empty token") << 200 << QByteArray(R"({"ok": true, "result": {"token": "", "user_fullname": "A"}})")
                                     << "Sunucunun yanıtında kullanılabilir bir oturum anahtarı yok.";
        // The JSON escape becomes a real line feed once parsed. Written to the token file, this
        // value would make two token lines, and the last one, "b", would be read back.
        QTest::newRow("token with line feed")
            << 200 << QByteArray(R"({"ok": true, "result": {"token": "a\ntoken: b", "user_fullname": "A"}})")
            << "Sunucunun yanıtında kullanılabilir bir oturum anahtarı yok.";
        // The token file reader strips blanks around a value, so " t " would come back as "t", a
        // different token.
        QTest::newRow("token with blank around")
            << 200 << QByteArray(R"({"ok": true, "result": {"token": " t ", "user_fullname": "A"}})")
            << "Sunucunun yanıtında kullanılabilir bir oturum anahtarı yok.";
        // A usable token alone is not enough; without the user's name the whole reply is turned
        // down and the token is not kept.
        QTest::newRow("no name") << 200 << QByteArray(R"({"ok": true, "result": {"token": "t"}})")
                                 << "Sunucunun yanıtında kullanıcının adı yok.";
        QTest::newRow("name not a text") << 200 << QByteArray(R"({"ok": true, "result": {"token": "t", "user_fullname": null}})")
                                         << "Sunucunun yanıtında kullanıcının adı yok.";
    }
    void unusableRepliesChangeNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        startService();
        // The content type follows the body: one that starts with "<" is sent as HTML, the others
        // as JSON. The fault is set before the click, since it applies to the next reply.
        QVERIFY(service->failNextReply(status, body, "/api/v1/user/login", 0,
                                       body.startsWith('<') ? "text/html" : "application/json"));
        Login d(nullptr);
        fill(d, "ali@okul.test", "gizli");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d.button->click();
        checkFailureBox(boxes, text);
        // Token, name, dialog result and file are checked separately, so a reply that is half
        // accepted, for example with the token set before the name is found missing, fails the
        // test.
        QVERIFY(d.token.isNull());
        QVERIFY(d.kullanici.isNull());
        QVERIFY(d.result() != QDialog::Accepted);
        QVERIFY(!QFile::exists(dir->file("Config/token")));
    }

    // An HTTP error status does not matter when the body says "ok".
    void errorStatusWithOkBodyIsSuccess()
    {
        startService();
        // The body decides and not the status: with status 500 and "ok" true the dialog is
        // accepted and keeps the token "tt". No ModalAnswerer is needed, as no box is expected.
        QVERIFY(service->failNextReply(500, R"({"ok": true, "description": "", "result": {"token": "tt", "user_fullname": "Ali Veli"}})",
                                       "/api/v1/user/login"));
        Login d(nullptr);
        fill(d, "ali@okul.test", "gizli");
        d.button->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.token, QStringLiteral("tt"));
    }

    void unreachableServiceIsShown()
    {
        Login d(nullptr); // the tests' service address refuses connections
        fill(d, "ali@okul.test", "gizli");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d.button->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        // The wording comes from the failed connection and is not fixed, so the test asks just for
        // some text.
        QVERIFY(!boxes.text().isEmpty());
        QVERIFY(d.token.isNull());
    }

    // ------------------------------------------------------------ sign-up

    void signUpChecksComeFirst_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        // The five rows with an empty field share this message, whichever field it is.
        const QString empty = "Metin kutuları boş geçilemez.";
        QTest::newRow("no first name") << QStringList{"", "Veli", "a@b.c", "x", "x"} << empty;
        QTest::newRow("no surname") << QStringList{"Ali", "", "a@b.c", "x", "x"} << empty;
        QTest::newRow("no e-mail") << QStringList{"Ali", "Veli", "", "x", "x"} << empty;
        QTest::newRow("no password") << QStringList{"Ali", "Veli", "a@b.c", "", "x"} << empty;
        // Here the repeat is empty and also differs from the password; the expected message shows
        // that the check for empty fields runs first.
        QTest::newRow("empty repeat before mismatch") << QStringList{"Ali", "Veli", "a@b.c", "x", ""} << empty;
        // The two passwords differ in the case of one letter, so the comparison has to be
        // case-sensitive.
        QTest::newRow("mismatch") << QStringList{"Ali", "Veli", "a@b.c", "Gizli", "gizli"}
                                  << "Şifreler birbirinin aynısı değil.";
    }
    void signUpChecksComeFirst()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        startService();
        Register d;
        fill(d, texts);
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d.button->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), message);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        // The checks run before anything is sent, so the service has seen no request at all.
        QCOMPARE(service->requests().size(), 0);
        QVERIFY(d.result() != QDialog::Accepted);
        // The rejected input stays in the dialog for correction; entry 4 is the repeated password.
        QCOMPARE(d.input_sifre_r->text(), texts[4]);
    }

    void signUpCreatesAccountAndCloses()
    {
        startService();
        Register d;
        QSignalSpy accepted(&d, &QDialog::accepted);
        fill(d, {"Ali Can", "Öztürk", "can@okul.test", "gizli", "gizli"});
        ModalAnswerer boxes;
        // The success message is a box too and needs an answer before the dialog can close.
        boxes.answer("Tamam");
        d.button->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Tebrikler! Hesabınız oluşturuldu. Şimdi giriş yapabilirsiniz."));
        QCOMPARE(boxes.icon(), QMessageBox::Information);
        QCOMPARE(accepted.count(), 1);

        const auto sent = service->requests("/api/v1/user/signup");
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].value("authorization").isNull());
        const auto fields = fieldsOf(sent[0]);
        // Four fields go out for five inputs: first name and surname are joined with one blank
        // into "user_fullname", and the repeated password is not sent.
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], qMakePair(QStringLiteral("group"), QStringLiteral("student")));
        QCOMPARE(fields[1], qMakePair(QStringLiteral("user_fullname"), QStringLiteral("Ali Can Öztürk")));
        QCOMPARE(fields[2], qMakePair(QStringLiteral("email"), QStringLiteral("can@okul.test")));
        // Just the name of this field is compared, not its value.
        QCOMPARE(fields[3].first, QStringLiteral("password"));
        // Looks in the service's own table, so the test covers the stored account as well as the
        // form that was sent.
        QCOMPARE(service->rows("SELECT fullname FROM users WHERE email = ?", {"can@okul.test"}).value(0).value("fullname").toString(),
                 QStringLiteral("Ali Can Öztürk"));
        // Nothing of a sign-in is kept.
        QVERIFY(!QFile::exists(dir->file("Config/token")));
    }

    void signUpSendsBlanksAsTyped()
    {
        startService();
        Register d;
        fill(d, {" ", " ", "bos@okul.test", " ", " "});
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d.button->click();
        QCOMPARE(boxes.icon(), QMessageBox::Information);
        // Field 1 is the full name: one blank as first name, the joining blank and one blank as
        // surname make three. Trimming at either step would shorten it.
        QCOMPARE(fieldsOf(service->requests("/api/v1/user/signup").value(0)).value(1).second, QStringLiteral("   "));
    }

    void signUpRefusalAndFailures_data()
    {
        QTest::addColumn<QByteArray>("fault"); // empty: the service's own reply
        QTest::addColumn<QString>("text");
        // No fault is set for this row. The seeded address is used again, so the refusal comes
        // from the service itself.
        QTest::newRow("existing account") << QByteArray() << "Bu e-posta adresiyle açılmış bir hesap zaten var.";
        QTest::newRow("markup in description") << QByteArray(R"({"ok": false, "description": "<i>Hayır</i>"})")
                                               << "<i>Hayır</i>";
        // "ok" is true here, yet without a usable "message" the sign-up must count as failed. In
        // these rows the text is left open, and checkFailureBox() just rules out the success
        // message.
        QTest::newRow("no message") << QByteArray(R"({"ok": true, "result": {}})") << "";
        QTest::newRow("message not a text") << QByteArray(R"({"ok": true, "result": {"message": 3}})") << "";
        QTest::newRow("not JSON") << QByteArray("Service Unavailable") << "";
    }
    void signUpRefusalAndFailures()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QString, text);
        startService();
        // An empty fault leaves the service to answer by itself.
        if (!fault.isEmpty())
            QVERIFY(service->failNextReply(200, fault, "/api/v1/user/signup"));
        Register d;
        fill(d, {"Ali", "Veli", "ali@okul.test", "x", "x"});
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d.button->click();
        checkFailureBox(boxes, text, "Tebrikler");
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(d.input_ad->text(), QStringLiteral("Ali"));
    }

    void escapeClosesSignUpWithoutSending()
    {
        startService();
        Register d;
        fill(d, {"Ali", "Veli", "x@y.z", "a", "a"});
        ModalAnswerer boxes;
        // Queued before exec(), which blocks until the dialog is closed.
        boxes.escape();
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        // The form was complete and would have passed the checks, so the absence of a request is
        // due to Escape.
        QCOMPARE(service->requests().size(), 0);
    }
};

// Supplies a main() that creates the application object the dialogs need and runs the test slots.
QTEST_MAIN(TestLoginDialogs)
#include "tst_login_dialogs.moc"
