// The settings dialog on a screen of 120 dpi logical resolution, where its
// own font is 2 points below the stored interface size while the pickers
// still open at the stored sizes.
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "configuration.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>
#include <memory>

// Checks that the dialog's reduced font and the stored sizes stay apart. One test reads the fonts
// and the size box of a freshly built dialog; the other stores a size, presses a font link,
// accepts the picker untouched and reads back what was written. All of it passes through
// Configuration, so each run gets its own program directory first.
class TestSettingsDialogDpi : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> program;

private slots:
    void initTestCase() { kivraInitResources(); }
    // Qt Test calls this before every test function and every data row, so a size written by one
    // row can't reach the next. The directory is made before the fonts are stored.
    void init()
    {
        program = std::make_unique<TempProgramDir>(QStringList{QStringLiteral("qssfiles")});
        Configuration().updateConfig("Font", "editor_font", "DejaVu Sans");
        Configuration().updateConfig("Font", "code_font", "DejaVu Sans Mono");
    }
    void cleanup() { program.reset(); }

    void dialogFontIsTwoPointsSmaller()
    {
        QMainWindow main;
        SettingsDialog d(&main);
        QCOMPARE(d.logicalDpiX(), 120);
        QCOMPARE(d.size, 8);
        for (QWidget *w : d.groupBox->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QCOMPARE(w->font().pointSize(), 8);
        QCOMPARE(d.groupBox->font().pointSize(), 8);
        QCOMPARE(d.editorSizeBox->text(), QStringLiteral("10"));
    }

    void pickersAcceptedUnchangedKeepTheStoredSizes_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<int>("opensAt");
        QTest::addColumn<QString>("written");
        QTest::newRow("interface font") << 0 << "editorsize" << "10" << 10 << "10";
        QTest::newRow("code font") << 1 << "size" << "16" << 16 << "16";
        // 16.5 is not used as it stands: the picker opens at 8, and accepting it replaces the
        // stored value with 8.
        QTest::newRow("code size not whole") << 1 << "size" << "16.5" << 8 << "8";
    }
    void pickersAcceptedUnchangedKeepTheStoredSizes()
    {
        QFETCH(int, link);
        QFETCH(QString, key);
        QFETCH(QString, storedSize);
        QFETCH(int, opensAt);
        QFETCH(QString, written);
        Configuration().updateConfig("Size", key, storedSize);
        QMainWindow main;
        SettingsDialog d(&main);
        ModalAnswerer boxes;
        int seen = 0;
        // Registered before the press, since the picker must be answered by the time mousePress()
        // returns; the checks follow at once.
        boxes.act([&](QWidget *w) {
            auto *picker = static_cast<QFontDialog *>(w);
            seen = picker->currentFont().pointSize();
            picker->accept();
        });
        QTest::mousePress(d.groupBox->findChildren<clickableLabel *>().at(link), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(seen, opensAt);
        QCOMPARE(Configuration().getParam("Size", key), written);
    }
};

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object starts up, so it has to be set before
    // that.
    qputenv("QT_FONT_DPI", "120");
    QApplication app(argc, argv);
    TestSettingsDialogDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsdialog_dpi.moc"
