// The program's two message boxes, answered through their real buttons.
#include "Components/MessageBox/messagebox.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tempprogramdir.h"

#include "configuration.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <memory>

// Opens the program's real message boxes and checks their look, their length limits, what is
// copied from them and which callable an answer runs. A box call blocks until the box closes, so a
// test first scripts a ModalAnswerer with answers or an act callback, then opens the box, and
// compares what was recorded once the call returns. Settings reach the box through the settings
// file in a temporary program folder, written before the box opens. The last tests turn to the
// answerer itself and provoke its problem reports on purpose.
class TestMessageBox : public QObject {
    Q_OBJECT
private:
    // Made anew before each test and dropped after it, so settings written, or style sheets
    // deleted, by one test do not reach the next.
    std::unique_ptr<TempProgramDir> dir;

    // Writes one setting through a short-lived Configuration and adds the section first if it is
    // missing, so a test can set a key without knowing what the file holds. Call it before opening
    // the box that should show the value.
    void setSetting(const QString &section, const QString &key, const QString &value)
    {
        Configuration c;
        if (!c.config.hasSection(section))
            c.config.addSection(section);
        c.updateConfig(section, key, value);
    }

    // Runs the question box with recording callables and returns "accept",
    // "cancel" or "" (neither ran).
    QString askWith(bool withAccept, bool withCancel, BoxEscape escape = BoxEscape::AnswersNo)
    {
        // The callables append instead of assigning, so one that ran twice would give
        // "acceptaccept" and both running would give a joined word; either fails the comparison.
        QString ran;
        // A callable that is not asked for stays an empty std::function and is still passed on,
        // which is how the rows without an accept or a cancel test that the box copes with a
        // missing one.
        std::function<void()> accept, cancel;
        if (withAccept)
            accept = [&ran] { ran += QStringLiteral("accept"); };
        if (withCancel)
            cancel = [&ran] { ran += QStringLiteral("cancel"); };
        CustomizeMessageBox_Yes_No(QStringLiteral("Soru?"), accept, cancel, Qt::AutoText, escape);
        return ran;
    }

    // Turns the answer column of a data table into a scripted answer: the two bracketed words
    // stand for a key press and a window close, and other text is taken as a button's caption. It
    // has to run before the box opens, because the opening call does not return until the box is
    // answered.
    static void queue(ModalAnswerer &boxes, const QString &answer)
    {
        if (answer == QLatin1String("<Escape>"))
            boxes.escape();
        else if (answer == QLatin1String("<close>"))
            boxes.closeWindow();
        else
            boxes.answer(answer);
    }

    // The box's label, once shown.
    static QLabel *labelOf(QWidget *box) { return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); }

    // The number of characters the label shows (markup read as it shows).
    static int shownLength(QLabel *label)
    {
        // Automatic text is judged by mightBeRichText, the test QLabel itself uses. The length
        // then counts what is seen and not the markup: "<b>ab</b>" holds 9 characters but gives 2.
        // Selections in the label are made in these shown characters.
        const Qt::TextFormat f = label->textFormat();
        if (f == Qt::RichText || (f == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument doc;
            doc.setHtml(label->text());
            return doc.toPlainText().size();
        }
        return label->text().size();
    }

private slots:
    void initTestCase() { kivraInitResources(); }
    void init() { dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"}); }
    void cleanup() { dir.reset(); }

    void okBoxLooksAsItShould()
    {
        // The box's point size is this setting plus 6, so 10 gives the 16 expected below.
        setSetting("Size", "historymenusize", "10");
        setSetting("Font", "editor_font", "DejaVu Serif");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        CustomizeMessageBox_Ok(QStringLiteral("Kayıt tamam"), QMessageBox::Warning);
        QCOMPARE(boxes.count(), 1);
        const ModalAnswerer::Box b = boxes.box();
        QCOMPARE(b.title, QStringLiteral("Kivra Mesaj Kutusu"));
        QCOMPARE(b.text, QStringLiteral("Kayıt tamam"));
        QCOMPARE(b.icon, QMessageBox::Warning);
        QCOMPARE(b.buttons, QStringList{"Tamam"});
        QCOMPARE(b.font.pointSize(), 16);
        QCOMPARE(b.font.family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(b.windowFlags & Qt::FramelessWindowHint);
        QVERIFY(b.windowFlags & Qt::WindowSystemMenuHint);
        QCOMPARE(b.cursor, Qt::PointingHandCursor);
        QCOMPARE(b.styleSheet, QString::fromUtf8(dir->readFile("qssfiles/qmessagebox.qss")));
        // Without this check, an empty sheet compared with an empty file would pass the line
        // above.
        QVERIFY(!b.styleSheet.isEmpty());
    }

    void questionBoxLooksAsItShould()
    {
        ModalAnswerer boxes;
        boxes.answer("Hayır");
        CustomizeMessageBox_Yes_No(QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
        QCOMPARE(boxes.icon(), QMessageBox::Question);
        QCOMPARE(boxes.title(), QStringLiteral("Kivra Mesaj Kutusu"));
        QCOMPARE(boxes.buttons(), (QStringList{"Evet", "Hayır"}));
        QVERIFY(boxes.box().windowFlags & Qt::FramelessWindowHint);
        QCOMPARE(boxes.box().cursor, Qt::PointingHandCursor);
    }

    void htmlLineBreaksShow()
    {
        // The text format stays automatic, so "<br>" breaks the line.
        QString shown;
        ModalAnswerer boxes;
        // Runs while the box is open. The text is taken from the label and not from the box, and
        // only if the label is still in automatic format and Qt would read its text as markup;
        // otherwise shown stays empty and the comparison fails.
        boxes.act([&shown](QWidget *w) {
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->text().contains(QStringLiteral("Kaydet")) && Qt::mightBeRichText(l->text())
                    && l->textFormat() == Qt::AutoText)
                    shown = l->text();
            static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
        });
        CustomizeMessageBox_Ok(QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"),
                               QMessageBox::Information);
        QCOMPARE(shown, QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
    }

    // A long text is cut to 2,000 characters and "…", without splitting a
    // character and, in markup, by its shown text. The font is made small so
    // that the whole 2,000 characters fit on the test screen.
    void longTextIsCutToAReadableLength_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("rich");
        const QString a2000(2000, QLatin1Char('a'));
        QTest::newRow("2000 stay whole") << a2000 << a2000 << false;
        // The limit is inclusive: 2,000 characters stay as they are, while the 2,001st is replaced
        // by "…", so the cut text is again 2,001 long.
        QTest::newRow("2001 are cut") << a2000 + "b" << a2000 + QStringLiteral("…") << false;
        // The leading "a" shifts the pairs to odd positions: the emoji take units 1-2, 3-4 and so
        // on up to 1999-2000. A plain cut after 2,000 units would keep the first half of the last
        // pair, so the expected text stops at 1,999.
        QString emoji = QStringLiteral("a");
        for (int i = 0; i < 1500; ++i)
            emoji += QStringLiteral("\U0001F600");
        QTest::newRow("two-unit characters stay whole")
            << emoji << emoji.left(1999) + QStringLiteral("…") << false;
        // Seven characters repeated 500 times give 3,500 shown characters. The cut falls after 285
        // whole words and "kelim", and the tags around them must not count towards the 2,000.
        const QString words = QStringLiteral("kelime ").repeated(500);
        QTest::newRow("markup by its shown text")
            << "<b>" + words + "</b>" << words.left(2000) + QStringLiteral("…") << true;
    }
    void longTextIsCutToAReadableLength()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(bool, rich);
        // A setting of -4 gives a 2-point font, which leaves the character limit, and not the
        // screen's size, to decide where the text is cut.
        setSetting("Size", "historymenusize", "-4");
        QString label;
        bool bold = false, sizeKept = false;
        ModalAnswerer boxes;
        boxes.act([&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            const QString text = box->text();
            QTextDocument doc;
            // The document starts from the box's own font, so a different size found on the first
            // character below has to come from the markup of the cut text.
            doc.setDefaultFont(box->font());
            if (rich)
                doc.setHtml(text);
            else
                doc.setPlainText(text);
            label = doc.toPlainText().remove(QChar(0x200B)); // places to break a long run
            QTextCursor first(&doc);
            first.setPosition(1); // the format of the first character
            // Read at position 1 because a cursor reports the format of the character before it.
            // Only the markup row expects bold, which shows that the cut kept the opening tag's
            // effect.
            bold = first.charFormat().fontWeight() > QFont::Normal;
            // the cut markup keeps the box's font
            sizeKept = first.charFormat().font().pointSize() == box->font().pointSize();
            box->button(QMessageBox::Ok)->click();
        });
        CustomizeMessageBox_Ok(message, QMessageBox::Critical);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(label, shown);
        QCOMPARE(bold, rich);
        QVERIFY(sizeKept);
    }

    // Whatever a text holds, the whole box and its button are on the screen
    // and the text it still shows is not clipped.
    void hugeTextFitsTheScreen_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("format");
        QString refusal;
        // Adds whole sentences until the text has at least 1,260,000 characters, so the last one
        // may run slightly past that size.
        while (refusal.size() < 1260000)
            refusal += QStringLiteral("Bu hesapla ilgili işlem yapılamadı, lütfen daha sonra deneyin. ");
        QTest::newRow("a 1.26 MB refusal") << false << refusal << int(Qt::PlainText);
        // With no blank anywhere, ordinary word wrapping finds no place to break this text, and
        // the box would grow as wide as the word.
        QTest::newRow("a word without end") << false << QString(1260000, QLatin1Char('w')) << int(Qt::AutoText);
        // Each line shows five letters and a break, so 2,000 characters would still be about 333
        // lines. The character limit alone does not make this row fit; the height has to be
        // limited as well.
        QTest::newRow("many short lines of markup")
            << false << QStringLiteral("satır<br>").repeated(5000) << int(Qt::AutoText);
        QTest::newRow("a question") << true << refusal << int(Qt::AutoText);
    }
    void hugeTextFitsTheScreen()
    {
        QFETCH(bool, question);
        QFETCH(QString, message);
        QFETCH(int, format);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QRect box, button;
        QString shown;
        bool clipped = true;
        // The argument is how many milliseconds a box may stay open before the answerer steps in.
        // It is raised here because laying out texts of this size takes time.
        ModalAnswerer boxes(20000);
        boxes.act([&](QWidget *w) {
            auto *b = static_cast<QMessageBox *>(w);
            box = b->frameGeometry();
            // Both kinds of box have a button under the standard Ok role; in the question box it
            // is the one captioned "Evet". That lets one callback serve every row.
            QAbstractButton *ok = b->button(QMessageBox::Ok);
            // A button's own position is relative to its parent, so it is mapped to the screen
            // before it can be compared with the screen's area.
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            auto *label = b->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // A label is clipped if the height its text needs at the current width exceeds the
            // height it was given. A label that is not found also counts as clipped, so the test
            // cannot pass without having measured one.
            clipped = !label || label->heightForWidth(label->width()) > label->height();
            QTextDocument doc;
            doc.setHtml(b->text());
            shown = b->textFormat() == Qt::PlainText ? b->text() : doc.toPlainText();
            ok->click();
        });
        if (question)
            CustomizeMessageBox_Yes_No(message, {}, {}, Qt::TextFormat(format));
        else
            CustomizeMessageBox_Ok(message, QMessageBox::Critical, Qt::TextFormat(format));
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(area.contains(box), qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box.x()).arg(box.y())
                                                    .arg(box.width()).arg(box.height())));
        QVERIFY(area.contains(button));
        QVERIFY(!clipped);
        // At most 2,000 characters and the "…". Fewer are allowed, because the screen may force an
        // earlier cut than the character limit does.
        QVERIFY(shown.size() <= 2001);
        QVERIFY(shown.endsWith(QStringLiteral("…")));
    }

    void answersRunTheRightCallable_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("withAccept");
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<QString>("ran");
        QTest::newRow("Evet, both") << "Evet" << true << true << "accept";
        QTest::newRow("Hayır, both") << "Hayır" << true << true << "cancel";
        QTest::newRow("Escape, both") << "<Escape>" << true << true << "cancel";
        QTest::newRow("Evet, none") << "Evet" << false << false << "";
        QTest::newRow("Hayır, none") << "Hayır" << false << false << "";
        // Refusing with no cancel callable must run nothing, and in particular must not fall back
        // to the accept callable that was given.
        QTest::newRow("Hayır, accept only") << "Hayır" << true << false << "";
        QTest::newRow("Escape, accept only") << "<Escape>" << true << false << "";
        QTest::newRow("Evet, cancel only") << "Evet" << false << true << "";
        QTest::newRow("Escape, cancel only") << "<Escape>" << false << true << "cancel";
        QTest::newRow("close, both") << "<close>" << true << true << "cancel";
        QTest::newRow("close, accept only") << "<close>" << true << false << "";
    }
    void answersRunTheRightCallable()
    {
        QFETCH(QString, answer);
        QFETCH(bool, withAccept);
        QFETCH(bool, withCancel);
        QFETCH(QString, ran);
        ModalAnswerer boxes;
        queue(boxes, answer);
        QCOMPARE(askWith(withAccept, withCancel), ran);
        // Several rows expect an empty result, which would also come out if no box had opened at
        // all; the count rules that out.
        QCOMPARE(boxes.count(), 1);
    }

    // Where "Hayır" throws work away, Escape and the box's close only close
    // the box: neither callable runs.
    void escapeMayStepBack_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("ran");
        QTest::newRow("Evet") << "Evet" << "accept";
        QTest::newRow("Hayır") << "Hayır" << "cancel";
        // Both callables are passed in this test, so the empty result comes from the StepsBack
        // mode and not from a missing cancel callable.
        QTest::newRow("Escape") << "<Escape>" << "";
        QTest::newRow("close") << "<close>" << "";
    }
    void escapeMayStepBack()
    {
        QFETCH(QString, answer);
        QFETCH(QString, ran);
        ModalAnswerer boxes;
        queue(boxes, answer);
        QCOMPARE(askWith(true, true, BoxEscape::StepsBack), ran);
        QCOMPARE(boxes.count(), 1);
        // the next box takes Escape as "Hayır" again
        boxes.escape();
        QCOMPARE(askWith(true, true), QStringLiteral("cancel"));
    }

    // A cut text has places to break its long runs, for showing only: what
    // the learner copies from the box (a selection and Ctrl+C, Ctrl+C on the
    // box, the label's menu) is the text itself.
    void copiedTextHasNoPlacesToBreak_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("shown"); // the shown text as it reads
        QTest::addColumn<int>("from");      // the selection, in shown characters
        // Zero makes no selection and a negative value selects everything. The length counts the
        // inserted places too: they follow every 40 characters of the text, so a selection of 100
        // starting at 35 covers three of them and copies 97 characters.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        // The path has no blank, so it gets places to break. It grows from 14 characters in steps
        // of 16 to 2,606, well past the limit of 2,000.
        QString path = QStringLiteral("/home/öğrenci/");
        while (path.size() < 2600)
            path += QStringLiteral("çalışma_klasörü_");
        const QString shown = path.left(2000) + QStringLiteral("…");
        // the shown characters 35 to 134 hold the places at 40, 81 and 122
        QTest::newRow("plain, part of the path") << path << int(Qt::PlainText) << shown << 35 << 100
                                                 << shown.mid(35, 97);
        QTest::newRow("plain, all selected") << path << int(Qt::PlainText) << shown << 0 << -1 << shown;
        QTest::newRow("plain, nothing selected") << path << int(Qt::PlainText) << shown << 0 << 0 << shown;
        const QString rich = QStringLiteral("<b>Dosya açılamadı:</b><br>") + path.toHtmlEscaped();
        // The <br> reads as one line break, so the heading takes 17 of the 2,000 shown characters
        // and 1,983 are left for the path.
        const QString richShown = (QStringLiteral("Dosya açılamadı:\n") + path).left(2000) + QStringLiteral("…");
        QTest::newRow("markup, all selected") << rich << int(Qt::RichText) << richShown << 0 << -1 << richShown;
        QTest::newRow("markup, nothing selected")
            << rich << int(Qt::AutoText) << richShown << 0 << 0 << richShown;
        // a zero-width space of the text's own is the text's
        const QString own = QStringLiteral("a\u200Bb") + path;
        // The text's own zero-width space counts as one of the 2,000 characters and must survive
        // copying. Removing every such character on copy would pass the other rows but fail this
        // one.
        const QString ownShown = own.left(2000) + QStringLiteral("…");
        QTest::newRow("a zero-width space of its own") << own << int(Qt::PlainText) << ownShown << 0 << -1
                                                       << ownShown;
    }
    void copiedTextHasNoPlacesToBreak()
    {
        QFETCH(QString, message);
        QFETCH(int, format);
        QFETCH(QString, shown);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, copied);
        setSetting("Size", "historymenusize", "-4"); // the whole text fits the test screen
        QString byLabelKeys, byBoxKeys, byMenu, labelText;
        bool selectable = false;
        ModalAnswerer boxes;
        boxes.act([&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            QLabel *label = labelOf(box);
            // A failing check here leaves only the callback, not the test, and the box is then
            // still open; the answerer closes it after its time limit.
            QVERIFY(label);
            labelText = label->text();
            selectable = label->textInteractionFlags() & Qt::TextSelectableByMouse;
            if (length != 0)
                label->setSelection(from, length < 0 ? shownLength(label) : length);
            QClipboard *clipboard = QGuiApplication::clipboard();
            // Cleared before each way of copying, so that a copy that did nothing cannot pass on
            // the text left by the one before.
            clipboard->clear();
            label->setFocus();
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            byLabelKeys = clipboard->text();
            clipboard->clear();
            if (length != 0) {
                // the label's own menu: its first entry copies
                QTimer::singleShot(100, [] {
                    // The timer is started before the menu event is sent, because byMenu is read
                    // as soon as sendEvent returns: the keys have to arrive while the menu is open
                    // inside that call. If no menu is up, nothing is pressed and byMenu stays
                    // empty.
                    if (QWidget *menu = QApplication::activePopupWidget()) {
                        QTest::keyClick(menu, Qt::Key_Down);
                        QTest::keyClick(menu, Qt::Key_Return);
                    }
                });
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(label, &menuEvent);
                byMenu = clipboard->text();
            }
            // the label lets its selection go with the focus: Ctrl+C on the
            // box copies the whole text
            clipboard->clear();
            box->button(QMessageBox::Ok)->setFocus();
            QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_C, Qt::ControlModifier);
            byBoxKeys = clipboard->text();
            box->button(QMessageBox::Ok)->click();
        });
        CustomizeMessageBox_Ok(message, QMessageBox::Critical, Qt::TextFormat(format));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(selectable);
        // Keeps the copy checks meaningful: if the label held no inserted places, the copied text
        // would match without anything having been taken out.
        QVERIFY2(labelText.contains(QChar(0x200B)), "the long runs lost their places to break");
        // Expected to be the whole text in every row, even where only a part had been selected in
        // the label.
        QCOMPARE(byBoxKeys, shown);
        QCOMPARE(byLabelKeys, length == 0 ? shown : copied);
        if (length != 0)
            QCOMPARE(byMenu, copied);
    }

    // A question about a name from outside the program (an exam's, a file's)
    // shortens the name, never the question: its end and its buttons stay
    // on the screen, whatever the name and the font.
    void questionAboutANameKeepsTheQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fontSize"); // the history-menu size; the box adds 6
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("whole");   // the name is shown whole
        // The name looks like a tag on purpose. In the markup row it must be escaped before it
        // goes into the text, or "<1>" would not be read back as typed.
        QTest::newRow("short name, markup") << QStringLiteral("Vize <1>") << 10 << int(Qt::RichText) << true;
        QTest::newRow("short name, text") << QStringLiteral("Vize <1>") << 10 << int(Qt::PlainText) << true;
        QTest::newRow("a name past the readable length")
            << QStringLiteral("Sınav ").repeated(600) + "sonu" << 10 << int(Qt::RichText) << false;
        // This name has 2,107 characters and not one blank, so it has to be both shortened and
        // given places to break.
        QTest::newRow("a name without a blank") << QStringLiteral("klasör/").repeated(300) + "odev.py" << 10
                                                << int(Qt::PlainText) << false;
        // Only 685 characters, far below the readable length, but drawn at 36 points. This name
        // has to be shortened to fit the screen, not because of the character limit.
        QTest::newRow("a longer name in a large font")
            << QStringLiteral("Matematik sınavı ").repeated(40) + "final" << 30 << int(Qt::RichText) << false;
    }
    void questionAboutANameKeepsTheQuestion()
    {
        QFETCH(QString, name);
        QFETCH(int, fontSize);
        QFETCH(int, format);
        QFETCH(bool, whole);
        setSetting("Size", "historymenusize", QString::number(fontSize));
        const QString question = QStringLiteral("adlı sınavınızı başlatmak istediğinize emin misiniz? "
                                                "Bu işlem geri alınamaz.");
        // The %1 stays in the message for the box to fill in. Passing the name separately is what
        // lets the box shorten the name and leave the question alone.
        const QString message = format == Qt::RichText ? QStringLiteral("<b>%1</b> ") + question
                                                       : QStringLiteral("%1 ") + question;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QString read;
        QRect box, yes, no;
        bool clipped = true;
        ModalAnswerer boxes(20000);
        boxes.act([&](QWidget *w) {
            auto *b = static_cast<QMessageBox *>(w);
            QLabel *label = labelOf(b);
            QVERIFY(label);
            clipped = label->heightForWidth(label->width()) > label->height();
            // The shown text is read by selecting and copying it, which leaves out the inserted
            // places to break, so it can be compared directly with the name and the question.
            label->setSelection(0, shownLength(label));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            read = QGuiApplication::clipboard()->text();
            box = b->frameGeometry();
            QAbstractButton *ok = b->button(QMessageBox::Ok), *cancel = b->button(QMessageBox::Cancel);
            yes = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            no = QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size());
            cancel->click();
        });
        bool cancelled = false;
        CustomizeMessageBox_Yes_No_About(message, name, {}, [&] { cancelled = true; }, Qt::TextFormat(format));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(cancelled);
        QVERIFY(area.contains(box));
        QVERIFY(area.contains(yes));
        QVERIFY(area.contains(no));
        QVERIFY(!clipped);
        QVERIFY2(read.endsWith(QLatin1Char(' ') + question), qPrintable(read.right(200)));
        // Takes off the question and the one blank before it; what remains is the name as the box
        // showed it.
        const QString shownName = read.left(read.size() - question.size() - 1);
        if (whole) {
            QCOMPARE(shownName, name); // as typed, markup or not
            return;
        }
        QVERIFY2(shownName.size() < name.size(), qPrintable(QString::number(shownName.size())));
        // its beginning and its end, "…" between
        const int cut = shownName.indexOf(QStringLiteral("…"));
        // The "…" must not come first, so some of the name's beginning is left. The text on either
        // side of it is then compared with the name's own start and end.
        QVERIFY(cut > 0);
        QVERIFY(name.startsWith(shownName.left(cut)));
        QVERIFY(name.endsWith(shownName.mid(cut + 1)));
    }

    void callableRunsAfterTheBoxHasGoneAndBeforeReturn()
    {
        bool boxGoneWhenRun = false;
        bool ran = false;
        ModalAnswerer boxes;
        boxes.answer("Evet");
        CustomizeMessageBox_Yes_No(QStringLiteral("Kaydet?"), [&] {
            ran = true;
            // Asks Qt for the active modal window from inside the callable; null means the
            // question box is already closed. The checks after the call show that the callable ran
            // before the function returned.
            boxGoneWhenRun = QApplication::activeModalWidget() == nullptr;
        });
        QVERIFY(ran);
        QVERIFY(boxGoneWhenRun);
    }

    void callableMayAskAgain()
    {
        // The unsaved-tab question saves inside the callable, and saving may
        // report through another box.
        ModalAnswerer boxes;
        // Answers are used in the order in which boxes open: "Evet" goes to the question and
        // "Tamam" to the box opened inside its callable, which is recorded as number 1.
        boxes.answer("Evet").answer("Tamam");
        CustomizeMessageBox_Yes_No(QStringLiteral("Kaydet?"), [] {
            CustomizeMessageBox_Ok(QStringLiteral("Kaydedildi"), QMessageBox::Information);
        });
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(1), QStringLiteral("Kaydedildi"));
    }

    void fontFollowsTheFileAtEachCall()
    {
        setSetting("Size", "historymenusize", "14");
        ModalAnswerer boxes;
        boxes.answer("Tamam").answer("Tamam");
        CustomizeMessageBox_Ok(QStringLiteral("bir"), QMessageBox::Information);
        // Changed between two calls in the same run, so a size remembered from the first box would
        // show up as 20 instead of 14 (8 plus 6).
        setSetting("Size", "historymenusize", "8");
        CustomizeMessageBox_Ok(QStringLiteral("iki"), QMessageBox::Information);
        QCOMPARE(boxes.box(0).font.pointSize(), 20);
        QCOMPARE(boxes.box(1).font.pointSize(), 14);
    }

    void badSettingsStillGiveABox_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no settings file at all
        QTest::addColumn<int>("pointSize");
        // The fallback size is 10, shown as 16 points. The rows with a broken or missing setting
        // all expect it, and the last row, 12 giving 18, shows that a good file is still read.
        QTest::newRow("no file") << QByteArray() << 16;
        QTest::newRow("no size key") << QByteArray("[Font]\neditor_font = Segoe UI\n") << 16;
        QTest::newRow("size not a number") << QByteArray("[Size]\nhistorymenusize = on\n") << 16;
        QTest::newRow("size with a lone %") << QByteArray("[Size]\nhistorymenusize = 1%\n") << 16;
        QTest::newRow("unreadable file") << QByteArray("[Size]\n[Size]\n") << 16;
        QTest::newRow("not UTF-8") << QByteArray("[Size]\nhistorymenusize = \xff\n") << 16;
        QTest::newRow("good size") << QByteArray("[Size]\nhistorymenusize = 12\n") << 18;
    }
    void badSettingsStillGiveABox()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, pointSize);
        // The settings file is removed first, so the row with an empty text runs with no file at
        // all and not with an empty one.
        QFile::remove(dir->file("Config/kivra.ini"));
        if (!ini.isEmpty())
            dir->writeFile("Config/kivra.ini", ini);
        ModalAnswerer boxes;
        boxes.answer("Tamam").answer("Evet");
        CustomizeMessageBox_Ok(QStringLiteral("Hata"), QMessageBox::Critical);
        bool accepted = false;
        CustomizeMessageBox_Yes_No(QStringLiteral("Soru"), [&] { accepted = true; });
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.box(0).font.pointSize(), pointSize);
        QCOMPARE(boxes.box(1).font.pointSize(), pointSize);
        QVERIFY(accepted);
    }

    void missingStyleSheetGivesAnUnstyledBox()
    {
        // Checking the removal also proves that the sheet was there, so the empty style below is
        // the result of deleting it.
        QVERIFY(QFile::remove(dir->file("qssfiles/qmessagebox.qss")));
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        CustomizeMessageBox_Ok(QStringLiteral("Hata"), QMessageBox::Critical);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.box().styleSheet, QString());
    }

    void timersKeepFiringUnderTheBox()
    {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(5);
        ModalAnswerer boxes;
        boxes.act([&ticks](QWidget *w) {
            const int before = ticks;
            // Runs the event loop until three more ticks have come in since the box opened. Ticks
            // from before the box do not count, so a timer held up by the box fails here.
            QTRY_VERIFY(ticks > before + 2);
            static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
        });
        CustomizeMessageBox_Ok(QStringLiteral("Bekle"), QMessageBox::Information);
        QVERIFY(ticks > 2);
    }

    // The answerer itself: a fault shows up as a problem, never as a hang.
    void answererReportsAMissingButton()
    {
        ModalAnswerer boxes;
        boxes.answer("Belki");
        CustomizeMessageBox_Yes_No(QStringLiteral("Soru"));
        // The report names the button that was asked for and lists those the box really has. The
        // call above returning at all shows that the box was closed despite the wrong answer.
        QVERIFY(boxes.problems().contains(QStringLiteral("no button \"Belki\"")));
        QVERIFY(boxes.problems().contains(QStringLiteral("Evet, Hayır")));
        // The problem was provoked on purpose, so it is cleared before the answerer goes away.
        boxes.reset();
    }
    void answererClosesAnUnexpectedBox()
    {
        ModalAnswerer boxes;
        bool cancelled = false;
        // With no answer scripted, the answerer closes the box by itself, and that runs the cancel
        // callable just as a refusal does. A surprise question is thus not accepted.
        CustomizeMessageBox_Yes_No(QStringLiteral("Beklenmeyen"), {}, [&] { cancelled = true; });
        QVERIFY(cancelled);
        QVERIFY(boxes.problems().contains(QStringLiteral("unexpected QMessageBox")));
        boxes.reset();
    }
    void answererReportsUnusedAnswers()
    {
        ModalAnswerer boxes;
        // No box is opened here, so both answers stay in the queue and are listed in the order
        // they were given.
        boxes.answer("Evet").escape();
        QCOMPARE(boxes.pending(), 2);
        QVERIFY(boxes.problems().contains(QStringLiteral("2 answer(s) never used: \"Evet\", <Escape>")));
        boxes.reset();
        QVERIFY(boxes.problems().isEmpty());
    }
    void answererClosesABoxThatStaysOpen()
    {
        // The short limit of 200 ms keeps the test quick; the callback does nothing, so only the
        // answerer's time limit ends the box call below.
        ModalAnswerer boxes(200);
        boxes.act([](QWidget *) {}); // does not close it
        CustomizeMessageBox_Ok(QStringLiteral("Açık kalan"), QMessageBox::Information);
        QVERIFY(boxes.problems().contains(QStringLiteral("still open 200 ms")));
        boxes.reset();
    }
    void answererWaitsForLaterBoxes()
    {
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        // The box opens from a timer, after this line has returned. waitForCount has to run the
        // event loop for the timer to fire, and it returns once one box has been dealt with.
        QTimer::singleShot(50, [] { CustomizeMessageBox_Ok(QStringLiteral("Sonra"), QMessageBox::Information); });
        QVERIFY(boxes.waitForCount(1));
        QCOMPARE(boxes.text(), QStringLiteral("Sonra"));
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
