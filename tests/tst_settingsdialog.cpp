// The settings dialog on a temporary program folder: what it shows, what
// each control writes to the settings file, the font pickers, the deletion
// of the usage data and the folder opener per system name.
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "configuration.h"
#include "modalanswerer.h"
#include "resources.h"
#include "settings_testkit.h"
#include "tempprogramdir.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// An unopenable file and an empty one both come back as an empty array. The tests compare two
// reads, one before and one after an action, so the settings file has to be readable at both
// moments.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a new Configuration for each read, so a test asks for the value after the dialog has
// acted instead of keeping an object from before.
QString stored(const QString &section, const QString &key)
{
    return Configuration().getParam(section, key);
}

// The dialog reads its settings while it is being built, so a test that wants a certain starting
// state calls this before make().
void setStored(const QString &section, const QString &key, const QString &value)
{
    Configuration().updateConfig(section, key, value);
}

// Compares the full text, markup and trailing colon included, and searches nested children too.
// Without a match the result is null.
QLabel *labelWithText(QWidget *root, const QString &text)
{
    for (QLabel *l : root->findChildren<QLabel *>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// Callers pick links by index, so the order of the children in the group box matters: 0 opens the
// editor font picker, 1 the code font picker, 2 deletes the usage data. showsTheStoredSettings()
// pins that order by its texts.
QList<clickableLabel *> links(SettingsDialog &d) { return d.groupBox->findChildren<clickableLabel *>(); }

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of a
// data-driven one. A setting changed by one row therefore does not reach the next. A slot ending
// in _data supplies the rows for the slot of the same name.
class TestSettingsDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> program;
    std::unique_ptr<QMainWindow> main;

    // The caller keeps the dialog in a local variable, so it is destroyed when the test function
    // returns, also after a failed check, and thus before cleanup() destroys the window it was
    // given.
    std::unique_ptr<SettingsDialog> make()
    {
        return std::make_unique<SettingsDialog>(main.get(), nullptr);
    }

private slots:
    void initTestCase() { kivraInitResources(); }

    void init()
    {
        program = std::make_unique<TempProgramDir>(QStringList{QStringLiteral("qssfiles")});
        // Both families are set by name because later checks compare against them, in the
        // read-only boxes as well as in the font the picker opens with.
        setStored("Font", "editor_font", "DejaVu Sans");
        setStored("Font", "code_font", "DejaVu Sans Mono");
        main = std::make_unique<QMainWindow>();
    }
    // Undoes init() in reverse: the window goes first, while the program folder still exists. Qt
    // Test runs this after a failed test as well.
    void cleanup()
    {
        main.reset();
        program.reset();
    }

    // ---- what the dialog shows

    void showsTheStoredSettings()
    {
        // The leading zeros tell apart two ways of reading a size. The code size is shown as its
        // stored text, so "016" stays "016". The editor size is turned into a decimal number, so
        // "010" becomes 10 and is shown as "10".
        setStored("Size", "size", "016");
        setStored("Size", "editorsize", "010");
        const QByteArray before = readAll(Configuration::getDir());
        auto d = make();
        QCOMPARE(d->windowTitle(), QStringLiteral("Editör Ayarları"));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        // Centred on the 800 x 600 offscreen screen.
        QCOMPARE(d->pos(), QPoint((800 - d->QWidget::size().width()) / 2, (600 - d->QWidget::size().height()) / 2));
        QCOMPARE(d->editorBox->text(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(d->editorSizeBox->text(), QStringLiteral("10"));
        QCOMPARE(d->codeBox->text(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(d->codeSizeBox->text(), QStringLiteral("016"));
        for (QLineEdit *box : {d->editorBox, d->editorSizeBox, d->codeBox, d->codeSizeBox})
            QVERIFY(box->isReadOnly());
        // No line of this test stores a tab width, so 6 comes from the settings that the temporary
        // program folder starts with. closingOtherwiseKeepsTheTabWidthButNotTheSwitches() relies
        // on the same value.
        QCOMPARE(d->tabWidthBox->value(), 6);
        // This member is a number, the point size of the dialog's font, and it hides
        // QWidget::size(). That is why the tests write d->QWidget::size() when they mean the
        // dimensions of the window.
        QCOMPARE(d->size, 10);
        // Every widget of the page wears the dialog's font.
        for (QWidget *w : d->groupBox->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QCOMPARE(w->font().pointSize(), 10);
        // The title contains "<Tab>", which a label left to detect the format itself could take
        // for a tag and drop from view. Plain text keeps it visible.
        QLabel *tab = labelWithText(d->groupBox, QStringLiteral("<Tab> Tuşu Genişliği:"));
        QVERIFY(tab);
        QCOMPARE(tab->textFormat(), Qt::PlainText);
        // The first two links share one text, so their order cannot be read from here alone; the
        // font picker test tells them apart by what they write.
        QStringList linkTexts;
        for (clickableLabel *l : links(*d))
            linkTexts << l->text();
        QCOMPARE(linkTexts, (QStringList{"[<a href=#>Değiştir</a>]", "[<a href=#>Değiştir</a>]",
                                         "[<a href=#>Tüm Verileri Sil</a>]", "[<a href=#>Veri Klasörünü Aç</a>]"}));
        // Building and closing without "TAMAM" writes nothing.
        d->reject();
        // The dialog is destroyed before the file is read again, so a write made in its destructor
        // would be noticed too.
        d.reset();
        QCOMPARE(readAll(Configuration::getDir()), before);
    }

    // The fixed places hold a narrow font; a wider one moves the controls
    // right and widens the dialog rather than cutting a title.
    void pageMakesRoomForItsTexts_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("moved");
        QTest::newRow("6 points: the fixed places") << "6" << false;
        QTest::newRow("10 points") << "10" << true;
        QTest::newRow("14 points") << "14" << true;
    }
    void pageMakesRoomForItsTexts()
    {
        QFETCH(QString, points);
        QFETCH(bool, moved);
        // Stored ahead of make(), because the page is laid out with the font size found at
        // construction.
        setStored("Size", "editorsize", points);
        auto d = make();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        if (!moved) {
            QCOMPARE(d->QWidget::size(), QSize(600, 363));
            // The centring uses whole-number division: (800 - 600) / 2 = 100, and (600 - 363) / 2
            // = 118, the half being dropped.
            QCOMPARE(d->pos(), QPoint(100, 118));
            QCOMPARE(d->chatbotStatus->geometry(), QRect(295, 134, 20, 20));
            QCOMPARE(d->editorBox->geometry(), QRect(295, 40, 150, 25));
        } else {
            // How far the controls move depends on the metrics of the font, so for the larger
            // sizes the test asks for a shift to the right and not for an exact place.
            QVERIFY(d->chatbotStatus->x() > 295);
        }
        // Holds for all three sizes: room is made in the width, while the height stays as it is.
        QCOMPARE(d->QWidget::size().height(), 363);
        const QRect page = d->groupBox->rect();
        // Direct children only, since geometry() is relative to the parent. The line edit inside
        // the spin box, for example, has coordinates that cannot be compared with the rectangle of
        // the page.
        for (QWidget *w : d->groupBox->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(page.contains(w->geometry()), qPrintable(w->metaObject()->className()));
            if (auto *l = qobject_cast<QLabel *>(w)) {
                // A '<' alone does not make a label rich: the "<Tab>" title has one and is plain
                // text, hence the look at the format first. Plain labels must reach their full
                // sizeHint(), rich ones their minimumSizeHint().
                const bool rich = l->textFormat() != Qt::PlainText && l->text().contains(QLatin1Char('<'));
                QVERIFY2(l->width() >= (rich ? l->minimumSizeHint() : l->sizeHint()).width(), qPrintable(l->text()));
            }
        }
        // The titles stay left of their controls.
        QLabel *chatbot = labelWithText(d->groupBox, QStringLiteral("Hata düzeltme için sohbet robotunu kullan:"));
        // right() is the last pixel column inside the label, x + width - 1. A title ending at 294
        // beside a control at 295 passes, though the two touch.
        QVERIFY(chatbot->geometry().right() < d->chatbotStatus->x());
        d->reject();
    }

    // The exact text "False" is what turns a switch off. Other spellings, "false" in small letters
    // and the empty text among them, leave it on.
    void switchStartsFromItsStoredText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("checked");
        QTest::newRow("False") << "False" << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("false in small letters") << "false" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("empty") << "" << true;
    }
    void switchStartsFromItsStoredText()
    {
        QFETCH(QString, value);
        QFETCH(bool, checked);
        // One value goes to all three settings, so each row checks the three switches together.
        setStored("ChatbotStatus", "chatbotstatus", value);
        setStored("Logging", "logging", value);
        setStored("ExamLogging", "examlogging", value);
        auto d = make();
        for (QCheckBox *box : {d->chatbotStatus, d->loggingCase, d->checkExam}) {
            QCOMPARE(box->isChecked(), checked);
            QVERIFY(!box->isTristate());
        }
    }

    // The number in the first column is an index into the list of boxes built in the test: 0
    // chatbotStatus, 1 loggingCase, 2 checkExam.
    void eachSwitchWritesAtEveryChange_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("chat-bot") << 0 << "ChatbotStatus" << "chatbotstatus";
        QTest::newRow("usage data") << 1 << "Logging" << "logging";
        QTest::newRow("exam data") << 2 << "ExamLogging" << "examlogging";
    }
    void eachSwitchWritesAtEveryChange()
    {
        QFETCH(int, which);
        QFETCH(QString, section);
        QFETCH(QString, key);
        auto d = make();
        QCheckBox *box = QList<QCheckBox *>{d->chatbotStatus, d->loggingCase, d->checkExam}.at(which);
        // The clicks below expect "False", "True", "False" in turn, which holds only from a
        // checked start. The settings of the fresh folder provide it.
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(stored(section, key), QStringLiteral("False"));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(stored(section, key), QStringLiteral("True"));
        // Three clicks show that each change is written at once, with no press of "TAMAM" in
        // between. The last one leaves "False" behind for the search in the raw file, for example
        // "logging = False".
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(stored(section, key), QStringLiteral("False"));
        // The file holds the key in lower case.
        QVERIFY(readAll(Configuration::getDir()).contains(key.toUtf8() + " = False"));
    }

    void textBesideASwitchDoesNotToggleIt()
    {
        auto d = make();
        const QByteArray before = readAll(Configuration::getDir());
        // The filter takes the texts beside the switches and the titles ending in a colon. The
        // links end in "]" and are left out, since pressing one would open a modal box that
        // nothing here answers.
        for (QLabel *l : d->groupBox->findChildren<QLabel *>())
            if (l->text().startsWith(QLatin1String("Evet")) || l->text().endsWith(QLatin1Char(':')))
                QTest::mouseClick(l, Qt::LeftButton);
        QVERIFY(d->chatbotStatus->isChecked() && d->loggingCase->isChecked() && d->checkExam->isChecked());
        QCOMPARE(readAll(Configuration::getDir()), before);
    }

    // ---- the tab width and "TAMAM"

    void tabWidthIsBroughtIntoRangeAndWrittenOnAccept_data()
    {
        // The box holds 2 to 10. A stored "12" is shown as 10 and "1" as 2, while "4" lies inside
        // the range and stays.
        QTest::addColumn<QString>("storedTab");
        QTest::addColumn<int>("shown");
        QTest::newRow("12") << "12" << 10;
        QTest::newRow("1") << "1" << 2;
        QTest::newRow("4") << "4" << 4;
    }
    void tabWidthIsBroughtIntoRangeAndWrittenOnAccept()
    {
        QFETCH(QString, storedTab);
        QFETCH(int, shown);
        setStored("Tab", "tab", storedTab);
        auto d = make();
        QCOMPARE(d->tabWidthBox->value(), shown);
        // Takes the first button found in the group box; the check of its text makes sure it is
        // the accepting one.
        auto *ok = d->groupBox->findChild<QPushButton *>();
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("TAMAM"));
        // The reply has to be in place before the press. The notice is modal, so mousePress() does
        // not return until the box has been closed.
        ModalAnswerer boxes;
        QString tabWhileNoticeShows;
        // Runs while the notice is open, and so catches the stored tab width at a moment the test
        // could not otherwise reach.
        boxes.act([&](QWidget *w) {
            tabWhileNoticeShows = stored("Tab", "tab");
            static_cast<QMessageBox *>(w)->accept();
        });
        // The press alone, before any release, starts the accept path.
        QTest::mousePress(ok, Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.box(0).title, QStringLiteral("Kivra Mesaj Kutusu"));
        QCOMPARE(boxes.text(0), QStringLiteral("Bu ayarlarda yaptığınız değişiklikler Kivra Editörünü tekrar "
                                               "başlattığınızda geçerli olacaktır."));
        QCOMPARE(boxes.icon(0), QMessageBox::Warning);
        // The tab width is written after the notice is closed. In the row "12" the file still says
        // "12" while the box shows, and "10" once accept has run its course.
        QCOMPARE(tabWhileNoticeShows, storedTab);
        QCOMPARE(stored("Tab", "tab"), QString::number(shown));
        // 1 is QDialog::Accepted; a rejected dialog gives 0.
        QCOMPARE(d->result(), 1);
        // Completes the click, so that the test does not leave a mouse button held down. The
        // dialog object still exists, as the test owns it.
        QTest::mouseRelease(ok, Qt::LeftButton);
    }

    void closingOtherwiseKeepsTheTabWidthButNotTheSwitches()
    {
        auto d = make();
        // 3 is inside the range and differs from the stored 6, so an unwanted write of the tab
        // width would show in the file.
        d->tabWidthBox->setValue(3);
        QTest::mouseClick(d->loggingCase, Qt::LeftButton);
        // The dialog is shown so that the Escape key reaches a visible window and the later check
        // that it is hidden means something.
        d->show();
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), 0);
        QCOMPARE(stored("Tab", "tab"), QStringLiteral("6"));
        QCOMPARE(stored("Logging", "logging"), QStringLiteral("False"));
    }

    // The tab width and the editor size must be whole numbers: "6.5", an empty text and "x" are
    // all refused. The code size is treated more gently; the font picker test shows "abc" there
    // being replaced by the size of the dialog.
    void unreadableSettingStopsTheBuilding_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("tab 6.5") << "Tab" << "tab" << "6.5";
        QTest::newRow("empty tab") << "Tab" << "tab" << "";
        QTest::newRow("editor size x") << "Size" << "editorsize" << "x";
    }
    void unreadableSettingStopsTheBuilding()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        setStored(section, key, value);
        // The exception leaves the constructor, so there is no half-built dialog to clean up
        // afterwards.
        QVERIFY_EXCEPTION_THROWN(make(), SettingsError);
    }

    // ---- the font pickers

    void fontPickerOpensAtItsOwnSizeAndWritesWhatIsChosen_data()
    {
        QTest::addColumn<bool>("code");
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<int>("opensAt");
        QTest::addColumn<double>("chosenSize"); // 0: accepted unchanged
        QTest::addColumn<QString>("written");
        QTest::newRow("code, unchanged") << true << "13" << 13 << 0.0 << "13";
        // "abc" is no number, so the picker opens at the editor size, 11. Accepting without a
        // change then replaces "abc" by "11" in the settings file.
        QTest::newRow("code size not whole: dialog size") << true << "abc" << 11 << 0.0 << "11";
        QTest::newRow("code, 9") << true << "13" << 13 << 9.0 << "9";
        QTest::newRow("editor, unchanged") << false << "11" << 11 << 0.0 << "11";
        QTest::newRow("editor, 14") << false << "11" << 11 << 14.0 << "14";
    }
    void fontPickerOpensAtItsOwnSizeAndWritesWhatIsChosen()
    {
        QFETCH(bool, code);
        QFETCH(QString, storedSize);
        QFETCH(int, opensAt);
        QFETCH(double, chosenSize);
        QFETCH(QString, written);
        // 11 in all rows: it is the size of the dialog's own font and, in the editor rows, the
        // size the picker opens at. The storedSize column is written to the file for the code rows
        // alone.
        setStored("Size", "editorsize", "11");
        if (code)
            setStored("Size", "size", storedSize);
        const QString family = code ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans");
        auto d = make();
        ModalAnswerer boxes;
        QFont seen;
        QString title;
        bool monospacedOnly = false;
        bool proportionalOnly = false;
        // Called while the picker is open, inside the mouseClick() further down. What the checks
        // need is copied into local variables here, because the picker may be gone once the click
        // returns.
        boxes.act([&](QWidget *w) {
            auto *picker = qobject_cast<QFontDialog *>(w);
            QVERIFY(picker);
            seen = picker->currentFont();
            title = picker->windowTitle();
            monospacedOnly = picker->testOption(QFontDialog::MonospacedFonts);
            proportionalOnly = picker->testOption(QFontDialog::ProportionalFonts);
            // With 0 the current font is left untouched, so accepting must write back the size the
            // picker opened with.
            if (chosenSize > 0) {
                QFont f(family);
                f.setPointSizeF(chosenSize);
                picker->setCurrentFont(f);
            }
            picker->accept();
        });
        QTest::mouseClick(links(*d).at(code ? 1 : 0), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(title, QStringLiteral("Font Ayarları"));
        // The two filters exclude each other: the code font is chosen among monospaced families,
        // the editor font among proportional ones.
        QCOMPARE(monospacedOnly, code);
        QCOMPARE(proportionalOnly, !code);
        QCOMPARE(seen.family(), family);
        QCOMPARE(seen.pointSize(), opensAt);
        // Each picker writes its own family and size and refreshes its own two boxes. Choosing a
        // code font must leave the stored editor size at 11.
        if (code) {
            QCOMPARE(stored("Font", "code_font"), family);
            QCOMPARE(stored("Size", "size"), written);
            QCOMPARE(d->codeBox->text(), family);
            QCOMPARE(d->codeSizeBox->text(), written);
            QCOMPARE(stored("Size", "editorsize"), QStringLiteral("11"));
        } else {
            QCOMPARE(stored("Font", "editor_font"), family);
            QCOMPARE(stored("Size", "editorsize"), written);
            QCOMPARE(d->editorBox->text(), family);
            QCOMPARE(d->editorSizeBox->text(), written);
        }
        // The dialog's own font stays.
        QCOMPARE(d->editorBox->font().pointSize(), 11);
    }

    // The toolkit's picker offers whole sizes; a fractional one from another
    // picker is rounded half to even.
    void pickedSizeRoundsHalfToEven_data()
    {
        // Halves go to the even neighbour: 10.5 lies between 10 and 11 and gives 10, while 11.5
        // lies between 11 and 12 and gives 12. Ordinary rounding away from zero would turn 10.5
        // into 11. The other rows have no tie.
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("written");
        QTest::newRow("10.5") << 10.5 << "10";
        QTest::newRow("11.5") << 11.5 << "12";
        QTest::newRow("12.4") << 12.4 << "12";
        QTest::newRow("12.6") << 12.6 << "13";
        QTest::newRow("12") << 12.0 << "12";
    }
    void pickedSizeRoundsHalfToEven()
    {
        QFETCH(double, points);
        QFETCH(QString, written);
        // sizeText() is static, so the rounding is checked without a dialog or a picker.
        QCOMPARE(SettingsDialog::sizeText(points), written);
    }

    void cancelledFontPickerWritesNothing()
    {
        auto d = make();
        const QByteArray before = readAll(Configuration::getDir());
        ModalAnswerer boxes;
        // One rejection for each of the two pickers opened below. A single comparison of the file
        // afterwards covers both.
        boxes.act([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        boxes.act([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        QTest::mouseClick(links(*d).at(0), Qt::LeftButton);
        QTest::mouseClick(links(*d).at(1), Qt::LeftButton);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(readAll(Configuration::getDir()), before);
        QCOMPARE(d->codeSizeBox->text(), QStringLiteral("16"));
    }

    // ---- the clickable label

    void clickableLabelReportsEveryPressAtOnce()
    {
        // A label on its own, without a dialog. Its 100 x 22 pixels contain the point (95, 20)
        // used for the presses.
        clickableLabel l;
        l.setText(QStringLiteral("[<a href=#>Değiştir</a>]"));
        l.resize(100, 22);
        QSignalSpy spy(&l, &clickableLabel::clicked);
        // The signal comes with the press of any of the three buttons, and the release adds
        // nothing. The deletion tests build on this when they press their link with the right or
        // the middle button.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            const int before = spy.count();
            QTest::mousePress(&l, b, Qt::NoModifier, QPoint(95, 20)); // beside the link text too
            QCOMPARE(spy.count(), before + 1);
            QTest::mouseRelease(&l, b, Qt::NoModifier, QPoint(95, 20));
            QCOMPARE(spy.count(), before + 1);
        }
    }

    // ---- deleting the usage data

    void deletionRemovesOnlyTheJsonFilesOfTheProgramsLog()
    {
        // The ending is matched with regard to case, so "a.json" goes and "b.JSON" stays.
        program->writeFile("Log/a.json", "{}");
        program->writeFile("Log/b.JSON", "{}");
        program->writeFile("Log/chat.log", "x");
        // Subfolders are not entered: "Log/sub/c.json" has the right ending and still has to
        // survive.
        QDir(program->path()).mkpath("Log/sub");
        program->writeFile("Log/sub/c.json", "{}");
        // The action log may be written elsewhere; that folder is left alone.
        QDir(program->path()).mkpath("Other");
        program->writeFile("Other/keep.json", "{}");
        setStored("Logging", "log_folder", "Other");
        auto d = make();
        ModalAnswerer boxes;
        // The replies are used in the order given: first the question, then the notice that the
        // data is gone.
        boxes.answer("Evet").answer("Tamam");
        QTest::mousePress(links(*d).at(2), Qt::RightButton);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(0), QStringLiteral("Tüm Kullanım ve Hata Verileriniz Silinecek\n\t\"Onaylıyor musunuz ?\""));
        QCOMPARE(boxes.icon(0), QMessageBox::Question);
        QCOMPARE(boxes.buttons(0), (QStringList{"Evet", "Hayır"}));
        QCOMPARE(boxes.text(1), QStringLiteral("Tüm Kullanım Verileri Silindi"));
        QCOMPARE(boxes.icon(1), QMessageBox::Information);
        QVERIFY(!QFile::exists(program->file("Log/a.json")));
        for (const char *kept : {"Log/b.JSON", "Log/chat.log", "Log/sub/c.json", "Other/keep.json"})
            QVERIFY2(QFile::exists(program->file(kept)), kept);
        QCOMPARE(d->result(), 0); // the dialog goes on
    }

    void answeringNoRemovesNothing()
    {
        program->writeFile("Log/a.json", "{}");
        auto d = make();
        ModalAnswerer boxes;
        // A single reply is enough, because after a "no" there is no notice. The count of 1
        // confirms it.
        boxes.answer("Hayır");
        QTest::mousePress(links(*d).at(2), Qt::MiddleButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(QFile::exists(program->file("Log/a.json")));
    }

    // The notice depends on the deletion running through, not on anything having been removed.
    void emptyFolderStillGivesTheNotice()
    {
        auto d = make();
        ModalAnswerer boxes;
        boxes.answer("Evet").answer("Tamam");
        QTest::mousePress(links(*d).at(2), Qt::LeftButton);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(1), QStringLiteral("Tüm Kullanım Verileri Silindi"));
    }

    void namesThatAreNotUtf8AreRemovedByTheirBytes()
    {
        // Files named by bytes that are not UTF-8 (a log copied from a
        // machine with another encoding) stand among ordinary ones; every
        // ".json" is removed whatever the listing's order, the rest stays.
        const QByteArray log = QFile::encodeName(program->file("Log")) + '/';
        // Creates the file through the system call with its raw bytes. A QString file name would
        // be encoded again on the way and might not give back bytes that are not valid UTF-8.
        auto touch = [&](const QByteArray &name) {
            const int fd = ::open((log + name).constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY2(fd >= 0, name.constData());
            ::close(fd);
        };
        // The literal is split after "\xe7" because a hex escape takes in all hex digits that
        // follow, and the next letter, "a", is one.
        const QList<QByteArray> removed{"a.json", "eski_\xff\xfe.json", "\xe7" "al\xfd\xfe" "ma.json", "z.json"};
        const QList<QByteArray> kept{"not\xff.log", "chat.log"};
        for (const QByteArray &name : removed + kept)
            touch(name);
        // The temporary folder's own removal cannot name them either.
        const auto tidy = qScopeGuard([&] {
            // Runs on leaving the function, also after a failed check. For names the dialog has
            // already removed, unlink() merely returns an error, which is ignored.
            for (const QByteArray &name : removed + kept)
                ::unlink((log + name).constData());
        });
        auto d = make();
        ModalAnswerer boxes;
        boxes.answer("Evet").answer("Tamam");
        // A failed deletion prints a line starting with "deleteAllLogFolder ", so finding none
        // means that no name caused trouble.
        const QString out = captureStdout([&] { QTest::mousePress(links(*d).at(2), Qt::LeftButton); });
        QCOMPARE(printedLines(out, "deleteAllLogFolder ").size(), 0);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(1), QStringLiteral("Tüm Kullanım Verileri Silindi"));
        // access() takes the same raw bytes as the creation did; a result other than 0 means the
        // name is no longer there. The hex form keeps a failure message readable.
        for (const QByteArray &name : removed)
            QVERIFY2(::access((log + name).constData(), F_OK) != 0, name.toHex().constData());
        for (const QByteArray &name : kept)
            QVERIFY2(::access((log + name).constData(), F_OK) == 0, name.toHex().constData());
    }

    void deletionThatCannotGoOnIsPrintedWithoutTheNotice_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("a .json folder") << false;
        QTest::newRow("no Log folder") << true;
    }
    void deletionThatCannotGoOnIsPrintedWithoutTheNotice()
    {
        QFETCH(bool, folderMissing);
        // Two ways to make the deletion fail: no Log folder to list, or a folder called
        // "trap.json", which has the matching ending but cannot be removed as a file.
        if (folderMissing)
            QDir(program->file("Log")).removeRecursively();
        else
            QDir(program->path()).mkpath("Log/trap.json");
        auto d = make();
        ModalAnswerer boxes;
        boxes.answer("Evet");
        const QString out = captureStdout([&] { QTest::mousePress(links(*d).at(2), Qt::LeftButton); });
        // The one box is the question. After a failure the printed line takes the place of the
        // notice.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(printedLines(out, "deleteAllLogFolder ").size(), 1);
        if (!folderMissing)
            QVERIFY(QFileInfo(program->file("Log/trap.json")).isDir());
    }

    // ---- opening the usage-data folder

    void folderOpensWithTheSystemsOpener_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("suffix");
        // "windows" and "mac" have openers of their own; other names, the empty one included, fall
        // to xdg-open. The path is joined with a backslash for "windows" alone.
        QTest::newRow("pardus") << "pardus" << "xdg-open" << "/Log";
        QTest::newRow("gnome") << "gnome" << "xdg-open" << "/Log";
        QTest::newRow("empty") << "" << "xdg-open" << "/Log";
        QTest::newRow("windows") << "windows" << "explorer" << "\\Log";
        QTest::newRow("mac") << "mac" << "open" << "/Log";
    }
    void folderOpensWithTheSystemsOpener()
    {
        QFETCH(QString, system);
        QFETCH(QString, opener);
        QFETCH(QString, suffix);
        // A program folder whose path a shell would split or expand.
        QTemporaryDir outer;
        const QString home = outer.path() + QStringLiteral("/Kivra Editör $HOME; & 'x'");
        // The Config folder is made first, since the settings document is written further down,
        // after the override has moved the program folder to this path.
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Config")));
        Configuration::setHomeDirOverride(home);
        IniDocument doc = Configuration().setStandard();
        doc.set("System", "system", system);
        Configuration::writeDocument(doc, Configuration::getDir());
        FakeBin bin;
        for (const char *name : {"xdg-open", "explorer", "open"})
            bin.record(QString::fromLatin1(name));
        auto d = make();
        d->openLogFolder();
        // Expects exactly one call with exactly one argument. Had the path passed through a shell,
        // its spaces, quotes and "$HOME" would have changed or split that argument.
        QCOMPARE(bin.calls(opener), (QList<QStringList>{{home + suffix}}));
        for (const char *name : {"xdg-open", "explorer", "open"})
            if (opener != QLatin1String(name))
                QVERIFY(bin.calls(QString::fromLatin1(name)).isEmpty());
    }

    void missingOpenerIsPrinted()
    {
        FakeBin bin; // PATH without an xdg-open of ours; the system one may be there
        bin.write("xdg-open", "exit 0\n");
        QFile::setPermissions(bin.file("xdg-open"), QFileDevice::ReadOwner); // not runnable
        // PATH is replaced as a whole, so the search cannot go on to a system folder. What it
        // finds is a file without the permission to run, and starting the opener fails.
        qputenv("PATH", bin.path().toUtf8());
        auto d = make();
        const QString out = captureStdout([&] { d->openLogFolder(); });
        QCOMPARE(printedLines(out, "openLogFolder ").size(), 1);
    }
};

// Supplies main() with the QApplication that the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
