// The word-completion list as the learner sees it: several rows at once and
// entries readable without scrolling sideways.
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;

namespace {

// Finds the list on screen, or returns null while none is shown, so the test can poll it with
// QTRY_VERIFY. Hidden lists are skipped, because one from an earlier keystroke may still exist.
QListWidget *visibleList()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *l = qobject_cast<QListWidget *>(w); l && l->isVisible())
            return l;
    // Second pass for a list that is a child inside some other window and so does not count as a
    // top-level widget.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *l = qobject_cast<QListWidget *>(w); l && l->isVisible())
            return l;
    return nullptr;
}

} // namespace

class TestCodeEditorCompletionList : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramDir> dir;

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
    }
    void cleanup() { dir.reset(); }

    void listShowsEightRowsWithoutSidewaysScrolling()
    {
        TestHost host;
        auto *e = new CodeEditor(&host);
        host.notebook->addTab(e, "a.py");
        host.resize(1200, 800);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        e->setFocus();
        QString program;
        // Every line starts with "pu", so typing those two letters matches at least twelve
        // entries, more than the eight rows demanded. The long prompt makes the entries wide
        // enough to test the width as well.
        for (int i = 0; i < 12; ++i)
            program += QStringLiteral("puan_%1 = int(input(\"%1. öğrencinin puanını girin: \"))\n").arg(i);
        e->setText(program);
        // Lines count from 0: the program fills 0 to 11, and 12 is the empty line after the last
        // line feed.
        e->setCursorPosition(12, 0);
        QTest::keyClick(e, Qt::Key_Return); // rebuilds on the release
        auto *apis = qobject_cast<::QsciAPIs *>(e->autocomplete.data());
        QVERIFY(apis);
        // Preparation runs in the background and reports through the event loop, so a spy made
        // right after the rebuild still catches the signal.
        QSignalSpy ready(apis, &::QsciAPIs::apiPreparationFinished);
        QVERIFY(ready.count() > 0 || ready.wait(5000));
        QTest::keyClicks(e, "pu");
        QTRY_VERIFY(e->isListActive());
        // Each typed letter may build the list anew: look it up afresh.
        QPointer<QListWidget> list;
        QTRY_VERIFY((list = visibleList()) != nullptr && list->count() >= 12);
        const int row = list->visualItemRect(list->item(0)).height();
        // Guards the division below.
        QVERIFY(row > 0);
        // Integer division counts whole rows only: a viewport of 150 px with rows of 18 px gives 8
        // and passes, while 143 px gives 7 and fails.
        const int visibleRows = list->viewport()->height() / row;
        QVERIFY2(visibleRows >= 8, qPrintable(QStringLiteral("%1 rows of %2 px, viewport %3x%4")
                                                  .arg(visibleRows)
                                                  .arg(row)
                                                  .arg(list->viewport()->width())
                                                  .arg(list->viewport()->height())));
        QVERIFY2(!list->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("list %1 wide").arg(list->width())));
        QTest::keyClick(e, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestCodeEditorCompletionList)
#include "tst_codeeditor_completionlist.moc"
