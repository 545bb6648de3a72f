// Option buttons stay inside the chat panel: a row of the widest error-help
// buttons, or of several short options, ends before the panel's right edge.
#include "chatpanel_errorhelp_fixture.h"

#include <QFrame>

using namespace errorhelptest;

// Each data row builds its own panel, adds one set of option buttons and compares their geometry
// with the frame around them. QObject has to stay the first base because moc requires it; Fixture
// supplies the panel and the ready flag.
class TstChatPanelButtonFit : public QObject, public Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { kivraInitResources(); }
    void init()
    {
        setUp();
        QVERIFY(ready);
        panel->closeForm(); // shown
        QVERIFY(!panel->form->isHidden());
    }
    void cleanup() { tearDown(); }

    void buttonsEndInsideThePanel_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("errorFlag");
        QTest::newRow("fix buttons") << QStringList{u("Hatalı Satırı Düzelt"), u("Hatalı Satırı Düzeltme")} << true;
        QTest::newRow("four error buttons")
            << QStringList{u("Evet"), u("Hayır"), u("Hatalı Satırı Düzelt"), u("Hatalı Satırı Düzeltme")} << true;
        QTest::newRow("short options") << QStringList{u("Değişken"), u("Döngüler"), u("Fonksiyon"), u("Liste")}
                                       << false;
    }
    void buttonsEndInsideThePanel()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, errorFlag);
        panel->AddUserHelpButton(texts, errorFlag);
        // Lets pending layout requests run, so the positions and sizes read below are the settled
        // ones.
        QApplication::processEvents();
        QWidget *outer = panel->frame_lineEdit;
        const QRect inside = outer->contentsRect();
        const auto buttons = panel->frame_userButton->findChildren<QPushButton *>(QStringLiteral("chatButton"));
        int checked = 0;
        for (QPushButton *b : buttons) {
            // Asks whether the button would show with its frame on screen, so a hidden button
            // under the same object name is neither measured nor counted.
            if (!b->isVisibleTo(panel->frame_userButton))
                continue;
            // contentsRect() is in the coordinates of outer, so the button's corner is mapped
            // there before the two rectangles are compared.
            const QRect r(b->mapTo(outer, QPoint(0, 0)), b->size());
            QVERIFY2(inside.contains(r), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 outside %6 wide")
                                                        .arg(b->text())
                                                        .arg(r.x())
                                                        .arg(r.y())
                                                        .arg(r.width())
                                                        .arg(r.height())
                                                        .arg(inside.right() + 1)));
            // the text is not cut either
            if (!b->text().isEmpty())
                QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()),
                         qPrintable(b->text()));
            ++checked;
        }
        // The loop also passes when it finds nothing to measure; this count makes a missing or
        // extra button fail. The row "four error buttons" needs exactly 4.
        QCOMPARE(checked, texts.size());
    }
};

QTEST_MAIN(TstChatPanelButtonFit)
#include "tst_chatpanel_buttonfit.moc"
