// The styled widgets: every constructor form of the Qt base, and the object
// names that the style sheet selects.
#include "widgets.h"

#include <QScrollBar>
#include <QTabBar>
#include <QtTest>
#include <type_traits>

using namespace widgets;

// Every constructor form of each base is accepted.
static_assert(std::is_constructible_v<MessageBox>);
// is_constructible_v only asks whether the call would be accepted. No widget is built here, so
// these checks need no QApplication, and a lost constructor stops the build instead of failing a
// test.
static_assert(std::is_constructible_v<MessageBox, QWidget *>);
static_assert(std::is_constructible_v<MessageBox, QMessageBox::Icon, QString, QString>);
static_assert(std::is_constructible_v<MessageBox, QMessageBox::Icon, QString, QString,
                                      QMessageBox::StandardButtons, QWidget *, Qt::WindowFlags>);
static_assert(std::is_constructible_v<Label, QWidget *, Qt::WindowFlags>);
static_assert(std::is_constructible_v<Label, QString, QWidget *, Qt::WindowFlags>);
static_assert(std::is_constructible_v<WhiteLabel, const char *>);
static_assert(std::is_constructible_v<PushButton, QIcon, QString, QWidget *>);
static_assert(std::is_constructible_v<RadioButton, QString, QWidget *>);
static_assert(std::is_constructible_v<TextEdit, QString, QWidget *>);
static_assert(std::is_constructible_v<ListWidget, QWidget *>);
static_assert(std::is_constructible_v<TabWidget, QWidget *>);

// QtTest runs each private slot as a test of its own. A failed QCOMPARE or QVERIFY returns from
// its slot at once and the next slots still run, so every slot builds its own widgets and shares
// none.
class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void plainWidgetsAreNamed()
    {
        // On the stack, so that its destructor deletes the heap children even when a failed check
        // leaves the slot early.
        QWidget parent;
        QCOMPARE(MessageBox().objectName(), QStringLiteral("widgetMessageBox"));
        QCOMPARE(Label().objectName(), QStringLiteral("widgetLabel"));
        QCOMPARE(WhiteLabel().objectName(), QStringLiteral("widgetWhiteLabel"));
        QCOMPARE(PushButton().objectName(), QStringLiteral("widgetPushButton"));
        QCOMPARE(RadioButton().objectName(), QStringLiteral("widgetRadioButton"));
        QCOMPARE((new PushButton(&parent))->objectName(), QStringLiteral("widgetPushButton"));
        QCOMPARE(PushButton("Tamam").objectName(), QStringLiteral("widgetPushButton"));
    }

    void argumentsReachTheBase()
    {
        QWidget parent;
        // Qt::Tool includes the Qt::Window bit, so the label is a window of its own, yet it stays
        // a child that the parent deletes. testFlag passes only if all the bits of Qt::Tool
        // arrived.
        auto *label = new Label(QStringLiteral("Yazı tipi"), &parent, Qt::Tool);
        QCOMPARE(label->text(), QStringLiteral("Yazı tipi"));
        QCOMPARE(label->parentWidget(), &parent);
        QVERIFY(label->windowFlags().testFlag(Qt::Tool));

        auto *white = new WhiteLabel(&parent);
        QCOMPARE(white->parentWidget(), &parent);
        QVERIFY(white->text().isEmpty());

        auto *button = new PushButton(QIcon(), QStringLiteral("KAPAT"), &parent);
        QCOMPARE(button->text(), QStringLiteral("KAPAT"));
        QCOMPARE(button->parentWidget(), &parent);

        RadioButton radio(QStringLiteral("Açık"));
        QCOMPARE(radio.text(), QStringLiteral("Açık"));

        // QTextEdit's text constructor reads its argument as HTML, so the tags become formatting
        // and only "kalın" is left as plain text.
        TextEdit edit(QStringLiteral("<b>kalın</b>"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("kalın"));

        // The parent and the flags are left to their defaults. The box is never executed, so
        // nothing waits for a click.
        MessageBox box(QMessageBox::Warning, QStringLiteral("Başlık"), QStringLiteral("Metin"),
                       QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QCOMPARE(box.windowTitle(), QStringLiteral("Başlık"));
        QCOMPARE(box.text(), QStringLiteral("Metin"));
        QCOMPARE(box.buttons().size(), 2);
        QCOMPARE(box.objectName(), QStringLiteral("widgetMessageBox"));
    }

    void listWidgetNamesBothScrollBars()
    {
        QWidget parent;
        auto *list = new ListWidget(&parent);
        QCOMPARE(list->parentWidget(), &parent);
        QCOMPARE(list->objectName(), QStringLiteral("widgetListWidget"));
        QCOMPARE(list->verticalScrollBar()->objectName(), QStringLiteral("widgetVerticalScrollBar"));
        QCOMPARE(list->horizontalScrollBar()->objectName(), QStringLiteral("widgetHorizontalScrollBar"));
        QVERIFY(!list->verticalScrollBar()->isVisible()); // named although not shown
    }

    void textEditNamesItsOwnScrollBars()
    {
        TextEdit edit;
        QCOMPARE(edit.objectName(), QStringLiteral("widgetTextEdit"));
        // Not the names that ListWidget gives its bars, so a style sheet can select the two kinds
        // apart by object name.
        QCOMPARE(edit.verticalScrollBar()->objectName(), QStringLiteral("widgetTextEditScrollBarV"));
        QCOMPARE(edit.horizontalScrollBar()->objectName(), QStringLiteral("widgetTextEditScrollBarH"));
    }

    void emptyTabWidgetHasANamedTabBar()
    {
        // QTabWidget creates its tab bar in its constructor, so the bar can be named before there
        // is a page.
        TabWidget tabs;
        QCOMPARE(tabs.count(), 0);
        QCOMPARE(tabs.objectName(), QStringLiteral("widgetTabWidget"));
        QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("widgetTabBar"));
        QWidget parent;
        auto *child = new TabWidget(&parent);
        QCOMPARE(child->parentWidget(), &parent);
        QCOMPARE(child->tabBar()->objectName(), QStringLiteral("widgetTabBar"));
    }

    void laterScrollBarsAreNotRenamed()
    {
        ListWidget list;
        auto *bar = new QScrollBar(Qt::Vertical);
        // The list takes ownership of the new bar and deletes the one it replaces. The name went
        // with the old bar, so a selector for "widgetVerticalScrollBar" won't match this one.
        list.setVerticalScrollBar(bar);
        QCOMPARE(list.verticalScrollBar(), bar);
        QVERIFY(bar->objectName().isEmpty());
    }

    // className() comes from the meta-object, namespace included. Without Q_OBJECT in the class it
    // would give the nearest base that has one.
    void classesKeepTheirOwnTypeNames()
    {
        // A style sheet may also select by type, and namesakes elsewhere
        // (the editor tabs, the console's button) are other classes.
        QCOMPARE(QString::fromLatin1(TabWidget().metaObject()->className()),
                 QStringLiteral("widgets::TabWidget"));
        PushButton button(static_cast<QWidget *>(nullptr));
        // The cast follows the meta-object chain, so style rules for the type QPushButton still
        // reach the derived button.
        QVERIFY(qobject_cast<QPushButton *>(&button));
    }
};

// Creates the QApplication before the slots run; constructing a QWidget without one aborts. The
// .moc include has to follow because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
