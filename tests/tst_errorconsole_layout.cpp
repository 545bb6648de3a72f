// The error console's table at the sizes it really gets: the "Satır" column
// fits inside the table, and each row is as tall as its text needs at the
// table's present width, whatever width the table had when it was filled.
#include "Components/ErrorConsole/errorconsole.h"
#include "resources.h"
#include "sound.h"
#include "tempprogramdir.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using errorconsole::ErrorConsole;

namespace {

Diagnostic record(const std::string &message, int line)
{
    return {{"file", "/ev/ogrenci/deneme.py"},
            {"severity", "runtime error"},
            {"message", message},
            {"range", {{"start", {{"line", line}, {"character", 0}}}, {"end", {{"line", line}, {"character", 0}}}}}};
}

DiagnosticList sampleList()
{
    DiagnosticList l = DiagnosticList::array();
    l.push_back(record("prnt(toplam)\n'prnt' adında bir değişken ya da fonksiyon tanımlı değil. Adı doğru "
                       "yazdığınızdan, değişkene kullanmadan önce bir değer verdiğinizden ve gereken modülü "
                       "import ile eklediğinizden emin olun.",
                       11));
    l.push_back(record("Kısa bir hata", 12344));
    l.push_back(record("for sayi in sayilar\nSatırın sonunda iki nokta üst üste eksik: for, if, while ve def "
                       "satırları ':' ile biter.",
                       2));
    return l;
}

QList<int> rowHeights(QTableWidget *t)
{
    QList<int> h;
    for (int r = 0; r < t->rowCount(); ++r)
        h << t->rowHeight(r);
    return h;
}

// The heights the rows need at the table's present column widths (the
// table view's own size hints, public in the item-view base).
QList<int> neededHeights(QTableWidget *t)
{
    QList<int> h;
    for (int r = 0; r < t->rowCount(); ++r)
        h << qMin(300, qMax(static_cast<QAbstractItemView *>(t)->sizeHintForRow(r), t->verticalHeader()->sectionSizeHint(r)));
    return h;
}

} // namespace

class TstErrorConsoleLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kivraInitResources(); }

    void init()
    {
        m_dir.reset(new TempProgramDir(QStringList()));
        sound::setPlayer(&m_sounds);
        m_console.reset(new ErrorConsole);
    }
    void cleanup()
    {
        m_console.reset();
        sound::setPlayer(nullptr);
        m_dir.reset();
    }

    void lineColumnFitsInsideTheTable_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 420;
        QTest::newRow("wide") << 1100;
    }
    void lineColumnFitsInsideTheTable()
    {
        QFETCH(int, width);
        m_console->resize(width, 260);
        m_console->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_console.get()));
        m_console->add(sampleList(), nullptr, false);
        QApplication::processEvents();

        QTableWidget *t = m_console->tableWidget;
        QHeaderView *h = t->horizontalHeader();
        // The header's own text and the widest line number fit the column...
        QVERIFY2(h->sectionSize(3) >= h->sectionSizeHint(3),
                 qPrintable(QStringLiteral("%1 < %2").arg(h->sectionSize(3)).arg(h->sectionSizeHint(3))));
        QVERIFY2(h->sectionSize(3) >= static_cast<QAbstractItemView *>(t)->sizeHintForColumn(3),
                 qPrintable(QStringLiteral("%1 < %2").arg(h->sectionSize(3)).arg(static_cast<QAbstractItemView *>(t)->sizeHintForColumn(3))));
        QVERIFY(h->sectionSize(3) >= 45);
        // ...and the column ends inside the visible part of the table.
        QVERIFY2(h->sectionViewportPosition(3) + h->sectionSize(3) <= t->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(h->sectionViewportPosition(3))
                                .arg(h->sectionSize(3))
                                .arg(t->viewport()->width())));
        QVERIFY(!t->horizontalScrollBar()->isVisible());
    }

    // The panel is filled while the splitter gives it no room, or before the
    // window has been laid out, and opened afterwards; or it is filled open
    // and the window is made narrower.
    void rowsFollowTheWidthTheyAreShownAt_data()
    {
        QTest::addColumn<QSize>("filledAt");
        QTest::addColumn<QSize>("shownAt");
        QTest::newRow("filled narrow, shown wide") << QSize(300, 200) << QSize(1100, 260);
        QTest::newRow("filled closed, shown open") << QSize(1100, 0) << QSize(1100, 260);
        QTest::newRow("filled wide, shown narrow") << QSize(1100, 260) << QSize(420, 260);
    }
    void rowsFollowTheWidthTheyAreShownAt()
    {
        QFETCH(QSize, filledAt);
        QFETCH(QSize, shownAt);
        m_console->resize(filledAt);
        m_console->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_console.get()));
        m_console->add(sampleList(), nullptr, false);
        QApplication::processEvents();

        m_console->resize(shownAt);
        QTest::qWait(100);
        QTableWidget *t = m_console->tableWidget;
        QCOMPARE(rowHeights(t), neededHeights(t));
    }

    // Each run fills the same list again: the rows come out the same.
    void everyRunGivesTheSameRows()
    {
        m_console->resize(1000, 260);
        m_console->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_console.get()));
        m_console->add(sampleList(), nullptr, false);
        QApplication::processEvents();
        const QList<int> first = rowHeights(m_console->tableWidget);
        for (int run = 0; run < 3; ++run) {
            m_console->clear();
            m_console->add(sampleList(), nullptr, false);
            QApplication::processEvents();
            QCOMPARE(rowHeights(m_console->tableWidget), first);
        }
        QCOMPARE(first, neededHeights(m_console->tableWidget));
    }

private:
    std::unique_ptr<TempProgramDir> m_dir;
    sound::RecordingPlayer m_sounds;
    std::unique_ptr<ErrorConsole> m_console;
};

QTEST_MAIN(TstErrorConsoleLayout)
#include "tst_errorconsole_layout.moc"
