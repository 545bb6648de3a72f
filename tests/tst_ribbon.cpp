// The ribbon in a real main window: the four pages and their toolbars, the
// 21 actions with their icons, texts, tool tips and shortcuts, the shortcut
// scope of each page, the nine file actions that follow the open tabs, the
// action-log records, what each action calls and the holder widget.
#include "Components/TopMenu/tabmenu.h"
#include "Components/TopMenu/toolbar.h"
#include "configuration.h"
#include "kivra.h"
#include "resources.h"
#include "runthread.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include "mainwindow_testkit.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <Qsci/qsciscintilla.h>
#include <memory>
#include <nlohmann/json.hpp>

using RibbonAction = toolbar::QAction *toolbar::ToolBar::*;

namespace {

struct ActionRow {
    RibbonAction member;
    const char *text;
    const char *icon;     // empty: no icon, no button
    const char *shortcut; // empty: none
    int tab;              // ribbon page; -1: the holder (every page)
    int position;         // place on its toolbar, from 1
};

// The ribbon as the learner sees it.
const ActionRow kActions[] = {
    {&toolbar::ToolBar::newAction, "Yeni", "addfile.png", "Ctrl+N", 0, 1},
    {&toolbar::ToolBar::openAction, "Aç", "openfile.png", "Ctrl+O", 0, 2},
    {&toolbar::ToolBar::historyAction, "Son Kullanılan Dosyalar", "history.png", "Ctrl+H", 0, 3},
    {&toolbar::ToolBar::saveAction, "Kaydet", "savefile.png", "Ctrl+S", 0, 4},
    {&toolbar::ToolBar::saveAsAction, "Farklı Kaydet", "save_as.png", "Ctrl+Shift+S", 0, 5},
    {&toolbar::ToolBar::printAction, "Yazdır", "printicon.png", "Ctrl+P", 0, 6},
    {&toolbar::ToolBar::undoAction, "Geri Al", "undo_i.png", "Ctrl+Z", 0, 7},
    {&toolbar::ToolBar::redoAction, "İleri Al", "redo_i.png", "Ctrl+Shift+Z", 0, 8},
    {&toolbar::ToolBar::zoomInAction, "Yakınlaştır", "zoom_in.png", "Ctrl++", 0, 9},
    {&toolbar::ToolBar::zoomOutAction, "Uzaklaştır", "zoom_out.png", "Ctrl+-", 0, 10},
    {&toolbar::ToolBar::findAction, "Bul & Değiştir", "search.png", "Ctrl+F", 0, 11},
    {&toolbar::ToolBar::interpreterAction, "Python Yorumlayıcıyı Başlat", "pythonstart.png", "F10", 0, 12},
    {&toolbar::ToolBar::closeAction, "Kapat", "", "Ctrl+W", -1, 0},
    {&toolbar::ToolBar::settingsAction, "Ayarlar", "settings_i.png", "F9", 1, 1},
    {&toolbar::ToolBar::packageAction, "Paket Yöneticisi", "package.png", "F8", 1, 2},
    {&toolbar::ToolBar::sendCloud, "Buluta Gönder", "sendCloud.png", "", 2, 1},
    {&toolbar::ToolBar::installCloud, "Buluttan İndir", "installCloud.png", "", 2, 2},
    {&toolbar::ToolBar::sendTeacher, "Öğretmene Gönder", "sendTeacher.png", "", 2, 3},
    {&toolbar::ToolBar::kivraBox, "Kivra Kutu", "kivraBox.png", "", 2, 4},
    {&toolbar::ToolBar::licenseAction, "Kivra Hakkında", "license.png", "F2", 3, 1},
    {&toolbar::ToolBar::helpAction, "Yardım", "help.png", "F1", 3, 2},
};

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(50, 50)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestRibbon : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;

    toolbar::ToolBar *tb() const { return w->toolbar; }
    QTabWidget *tabs() const { return w->tab_widget->KivraTabs; }
    QToolBar *barOf(int tab) const
    {
        QToolBar *bars[] = {tb()->toolbarFile, tb()->toolbarSettings, tb()->toolbarCloud, tb()->toolbarHelp};
        return bars[tab];
    }

    // The records of this start's action log.
    nlohmann::ordered_json records() const
    {
        QFile f(kivra::file_to_write);
        if (!f.open(QIODevice::ReadOnly))
            return nlohmann::ordered_json::array();
        return nlohmann::ordered_json::parse(f.readAll().toStdString());
    }
    QStringList actions() const
    {
        QStringList out;
        for (const auto &r : records())
            out << QString::fromStdString(r["action"].get<std::string>());
        return out;
    }

    // Keeps the log step of every action and drops the commands, for tests
    // of what reaches the actions rather than what the commands do.
    void dropCommands()
    {
        for (QAction *a : tb()->findChildren<toolbar::QAction *>())
            QObject::disconnect(a, &QAction::triggered, w.get(), nullptr);
    }

    // An editor tab on a file of the given text, with no unsaved mark.
    kivra::CodeEditor *openTemp(const QString &name, const QByteArray &text)
    {
        dir->writeFile("work/" + name, text);
        w->openFile(dir->file("work/" + name));
        return w->textPad;
    }

    void press(QWidget *target, const QKeySequence &seq)
    {
        const int combined = seq[0];
        QTest::keyClick(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        // The interpreter command of the test leaves a mark instead of
        // opening a terminal.
        Configuration().updateConfig("Interpreter", "xterm",
                                     "echo ran >> '" + dir->file("interpreter.txt") + "'");
        w = std::make_unique<kivra::MainWindow>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.get()));
    }
    void cleanup()
    {
        kivra::MainWindow::setSaveAsPicker({});
        kivra::MainWindow::setOpenPicker({});
        kivra::MainWindow::setDialogRunner({});
        kivra::MainWindow::setPrintDialogRunner({});
        w.reset();
        RunThread::waitForAll();
        dir.reset();
    }

    // ------------------------------------------------------------ the frame

    void framePagesAndToolbars()
    {
        QCOMPARE(tabs()->count(), 4);
        const QStringList labels{"Dosya", "Ayarlar", "Bulut", "Yardım"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs()->tabText(i), labels.at(i));
        QCOMPARE(tabs()->currentIndex(), 0);
        QWidget *pages[] = {w->tab_widget->tabFile, w->tab_widget->tabSetting, w->tab_widget->tabCloud,
                            w->tab_widget->tabHelp};
        const QStringList names{"toolbar", "toolbarSettings", "toolbarCloud", "toolbarHelp"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs()->widget(i), pages[i]);
            const QList<QToolBar *> held = pages[i]->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(held.size(), 1);
            QCOMPARE(held.first(), barOf(i));
            QCOMPARE(barOf(i)->objectName(), names.at(i));
            QCOMPARE(pages[i]->layout()->count(), 1);
        }
        // Only the current page's toolbar shows.
        for (int i = 0; i < 4; ++i) {
            tabs()->setCurrentIndex(i);
            for (int j = 0; j < 4; ++j)
                QCOMPARE(barOf(j)->isVisible(), i == j);
        }
        QCOMPARE(tabs()->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(w->tab_widget->objectName().isEmpty());
        QVERIFY(tabs()->objectName().isEmpty());
    }

    void frameStyleAndFontAreReadOnce()
    {
        QFile qss(dir->file("qssfiles/qtabwidget.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        QCOMPARE(tabs()->styleSheet(), QString::fromUtf8(qss.readAll()));
        QVERIFY(tabs()->styleSheet().contains("QTabBar::tab"));

        Configuration().updateConfig("Font", "editor_font", "DejaVu Sans Mono");
        Configuration().updateConfig("Size", "editorsize", "13");
        TabMenu frame(w.get());
        QCOMPARE(frame.KivraTabs->font().family(), QString("DejaVu Sans Mono"));
        QCOMPARE(frame.KivraTabs->font().pointSize(), 13);
        // Built before the change: as it was.
        QCOMPARE(tabs()->font().pointSize(), 10);
    }

    void frameBeforeItsToolbars()
    {
        TabMenu frame(w.get());
        for (QWidget *page : {frame.tabFile, frame.tabSetting, frame.tabCloud, frame.tabHelp}) {
            QVERIFY(!page->layout());
            QVERIFY(page->children().isEmpty());
        }
        auto *bars = new QToolBar[4];
        frame.AddAllToolBar(&bars[0], &bars[1], &bars[2], &bars[3]);
        QCOMPARE(bars[2].parentWidget(), frame.tabCloud);
        QCOMPARE(frame.tabCloud->layout(), frame.tabCloud_layout);
        // The frame's pages own the toolbars now.
        for (int i = 0; i < 4; ++i)
            bars[i].setParent(nullptr);
        delete[] bars;
    }

    void missingStyleSheetStopsTheFrame()
    {
        QVERIFY(QFile::remove(dir->file("qssfiles/qtabwidget.qss")));
        QVERIFY_EXCEPTION_THROWN(TabMenu frame(w.get()), std::runtime_error);
        QVERIFY_EXCEPTION_THROWN(kivra::MainWindow other, std::runtime_error);
    }

    // ---------------------------------------------------------- the actions

    void actionTable()
    {
        const QList<toolbar::QAction *> all = tb()->findChildren<toolbar::QAction *>(QString(),
                                                                                     Qt::FindDirectChildrenOnly);
        QCOMPARE(all.size(), 21);
        int shortcuts = 0;
        for (const ActionRow &r : kActions) {
            toolbar::QAction *a = tb()->*r.member;
            QVERIFY(a);
            const QString text = QString::fromUtf8(r.text);
            QCOMPARE(a->text(), text);
            QCOMPARE(a->toolTip(), text);
            QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut)));
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
            QVERIFY(!a->isCheckable());
            QCOMPARE(a->parent(), tb());
            shortcuts += a->shortcut().isEmpty() ? 0 : 1;
            if (r.tab < 0) {
                QVERIFY(a->icon().isNull());
                QCOMPARE(a->associatedWidgets(), QList<QWidget *>{tb()});
                continue;
            }
            const QIcon expected(QStringLiteral(":/icon/images/") + QString::fromLatin1(r.icon));
            QVERIFY2(!imageOf(expected).isNull(), r.icon);
            QCOMPARE(imageOf(a->icon()), imageOf(expected));
            QCOMPARE(barOf(r.tab)->actions().indexOf(a), r.position - 1);
            auto *button = qobject_cast<QToolButton *>(barOf(r.tab)->widgetForAction(a));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), text);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        }
        QCOMPARE(shortcuts, 17);
        const int counts[] = {12, 2, 4, 2};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(barOf(i)->actions().size(), counts[i]);
        // The find action's tool tip keeps its ampersand.
        QCOMPARE(tb()->findAction->toolTip(), QString("Bul & Değiştir"));
    }

    void toolbarsAreFixed()
    {
        for (int i = 0; i < 4; ++i) {
            QToolBar *bar = barOf(i);
            QCOMPARE(bar->height(), 50);
            QCOMPARE(bar->minimumHeight(), 50);
            QCOMPARE(bar->maximumHeight(), 50);
            QCOMPARE(bar->iconSize(), QSize(50, 50));
            QVERIFY(!bar->isMovable());
            QCOMPARE(bar->styleSheet(), QString("QToolButton::hover {background-color: #6b899f};"));
        }
        // A right click on a toolbar opens no menu, not even the window's.
        tabs()->setCurrentIndex(2);
        QToolBar *bar = barOf(2);
        const QPoint spot(bar->width() - 5, bar->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, bar->mapToGlobal(spot));
        QApplication::sendEvent(bar, &event);
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QMenu *>(top) && top->isVisible()));
    }

    // ------------------------------------------- the nine file actions' state

    void fileActionsFollowTheTabs()
    {
        const QList<RibbonAction> fileActions{
            &toolbar::ToolBar::saveAction,   &toolbar::ToolBar::saveAsAction, &toolbar::ToolBar::printAction,
            &toolbar::ToolBar::undoAction,   &toolbar::ToolBar::redoAction,   &toolbar::ToolBar::zoomInAction,
            &toolbar::ToolBar::zoomOutAction, &toolbar::ToolBar::interpreterAction, &toolbar::ToolBar::findAction};
        auto check = [&](bool on) {
            for (const ActionRow &r : kActions) {
                toolbar::QAction *a = tb()->*r.member;
                const bool fileAction = fileActions.contains(r.member);
                if (a->isEnabled() != (fileAction ? on : true))
                    return QString::fromUtf8(r.text);
                if (r.tab >= 0 && barOf(r.tab)->widgetForAction(a)->isEnabled() != a->isEnabled())
                    return QString::fromUtf8(r.text) + " (button)";
            }
            return QString();
        };
        QCOMPARE(check(false), QString()); // no tab at start
        w->new_();
        QCOMPARE(check(true), QString());
        w->changeToolbarButtonActive(true);
        QCOMPARE(check(true), QString());
        openTemp("a.py", "x = 1\n");
        QCOMPARE(check(true), QString());
        // Closing one of two tabs changes nothing; the last one disables.
        w->close();
        QCOMPARE(check(true), QString());
        mwtest::answerNextBox("Hayır");
        w->close();
        QCOMPARE(w->notebook->count(), 0);
        QCOMPARE(check(false), QString());
        w->changeToolbarButtonActive(false);
        QCOMPARE(check(false), QString());
    }

    void disabledShortcutDoesNothing()
    {
        QSignalSpy saved(tb()->saveAction, &QAction::triggered);
        QSignalSpy made(tb()->newAction, &QAction::triggered);
        press(w.get(), QKeySequence("Ctrl+S"));
        QCOMPARE(saved.count(), 0);
        press(w.get(), QKeySequence("Ctrl+N"));
        QCOMPARE(made.count(), 1);
        QCOMPARE(w->notebook->count(), 1);
    }

    // ------------------------------------------------- shortcuts and pages

    // Each shortcut fires on its own page only, "Ctrl+W" on every page,
    // with the focus outside the editor.
    void shortcutsLiveOnTheirPage()
    {
        openTemp("a.py", "x = 1\n");
        dropCommands();
        w->setFocus();
        for (const ActionRow &r : kActions) {
            if (!*r.shortcut)
                continue;
            toolbar::QAction *a = tb()->*r.member;
            QSignalSpy fired(a, &QAction::triggered);
            for (int page = 0; page < 4; ++page) {
                tabs()->setCurrentIndex(page);
                fired.clear();
                press(w.get(), a->shortcut());
                const bool expected = r.tab < 0 || r.tab == page;
                QVERIFY2(fired.count() == (expected ? 1 : 0),
                         qPrintable(QString("%1 on page %2: %3").arg(r.shortcut).arg(page).arg(fired.count())));
                QCOMPARE(tabs()->currentIndex(), page);
            }
        }
    }

    // With the focus in the editor the editor keeps its own bindings (undo,
    // redo, zoom); the other shortcuts reach the ribbon. A key that the
    // ribbon does not take on another page reaches the editor, which brings
    // "Dosya" to the front for Control combinations.
    void shortcutsWithTheEditorFocused()
    {
        kivra::CodeEditor *e = openTemp("a.py", "x = 1\n");
        dropCommands();
        e->setFocus();
        QVERIFY(e->hasFocus());
        const QStringList editorKeeps{"Ctrl+Z", "Ctrl++", "Ctrl+-"};
        for (const ActionRow &r : kActions) {
            if (r.tab != 0 && r.tab != -1)
                continue;
            if (QByteArray(r.shortcut) == "F10")
                continue; // the editor also runs the interpreter on F10 itself
            toolbar::QAction *a = tb()->*r.member;
            QSignalSpy fired(a, &QAction::triggered);
            tabs()->setCurrentIndex(0);
            press(e, a->shortcut());
            const bool reaches = !editorKeeps.contains(QString::fromLatin1(r.shortcut));
            QVERIFY2(fired.count() == (reaches ? 1 : 0), r.shortcut);
            if (w->textPad != e) { // "Yeni" made another tab
                w->notebook->setCurrentWidget(e);
                e->setFocus();
            }
        }
        // On another page the Control key, reaching the editor before the
        // letter, brings "Dosya" forward: Ctrl+S saves from any page while
        // the editor has the focus.
        QSignalSpy saved(tb()->saveAction, &QAction::triggered);
        tabs()->setCurrentIndex(2);
        QTest::keyPress(e, Qt::Key_Control);
        QCOMPARE(tabs()->currentIndex(), 0);
        QTest::keyRelease(e, Qt::Key_Control);
        tabs()->setCurrentIndex(2);
        press(e, QKeySequence("Ctrl+S"));
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(saved.count(), 1);
        // F9 reaches neither the ribbon nor brings a page forward.
        QSignalSpy settings(tb()->settingsAction, &QAction::triggered);
        QTest::keyClick(e, Qt::Key_F9);
        QCOMPARE(settings.count(), 0);
        QCOMPARE(tabs()->currentIndex(), 0);
    }

    void f1IsHelpOnTheHelpPageOnly()
    {
        openTemp("a.py", "x = 1\n");
        dropCommands();
        QSignalSpy help(tb()->helpAction, &QAction::triggered);
        for (int page = 0; page < 4; ++page) {
            tabs()->setCurrentIndex(page);
            QTest::keyClick(w.get(), Qt::Key_F1);
        }
        QCOMPARE(help.count(), 1);
        // Nothing else in the window answers F1.
        QCOMPARE(actions(), (QStringList{"Eylem: Aç", "Eylem: Yardım"}));
    }

    // ----------------------------------------------------- action-log records

    void everyActionButOpenWritesItsRecord()
    {
        openTemp("a.py", "x = 1\nprint(x)\n");
        dropCommands();
        for (const ActionRow &r : kActions) {
            toolbar::QAction *a = tb()->*r.member;
            const int before = records().size();
            if (r.tab >= 0) {
                tabs()->setCurrentIndex(r.tab);
                auto *button = qobject_cast<QToolButton *>(barOf(r.tab)->widgetForAction(a));
                QVERIFY(button->isVisible());
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                a->trigger();
            }
            const auto log = records();
            if (QByteArray(r.text) == "Aç") {
                QCOMPARE(int(log.size()), before);
                continue;
            }
            QCOMPARE(int(log.size()), before + 1);
            const auto &last = log.back();
            QCOMPARE(QString::fromStdString(last["action"].get<std::string>()),
                     QStringLiteral("Eylem: ") + QString::fromUtf8(r.text));
            QCOMPARE(last["totallines"].get<int>(), 3);
            QVERIFY(!last.contains("file"));
        }
        QVERIFY(actions().contains("Eylem: Bul & Değiştir"));
    }

    void noRecordWithoutAnEditorTab()
    {
        dropCommands();
        tb()->settingsAction->trigger();
        tb()->closeAction->trigger();
        QVERIFY(records().empty());
        openTemp("a.py", "x = 1\n");
        tb()->closeAction->trigger(); // the command is gone: the tab stays
        QCOMPARE(actions(), (QStringList{"Eylem: Aç", "Eylem: Kapat"}));
        w->close();
        QCOMPARE(w->notebook->count(), 0);
        tb()->settingsAction->trigger();
        QCOMPARE(actions(), (QStringList{"Eylem: Aç", "Eylem: Kapat"}));
    }

    // The record is written before the command runs: closing the last tab
    // through the ribbon still records "Eylem: Kapat".
    void recordComesBeforeTheCommand()
    {
        openTemp("a.py", "x = 1\n");
        press(w.get(), QKeySequence("Ctrl+W"));
        QCOMPARE(w->notebook->count(), 0);
        QCOMPARE(actions(), (QStringList{"Eylem: Aç", "Eylem: Kapat"}));
    }

    // ------------------------------------------------------ what they call

    void actionsCallTheirCommands()
    {
        // Yeni
        tb()->newAction->trigger();
        QCOMPARE(w->notebook->count(), 1);
        QCOMPARE(w->notebook->tabText(0), QString("Program*"));

        // Kaydet writes the editor's file.
        kivra::CodeEditor *e = openTemp("b.py", "x = 1\n");
        e->setText("x = 2\n");
        tb()->saveAction->trigger();
        QCOMPARE(dir->readFile("work/b.py"), QByteArray("x = 2\n"));

        // Farklı Kaydet asks for a new name.
        const QString other = dir->file("work/c.py");
        kivra::MainWindow::setSaveAsPicker([other](QWidget *, const QString &) { return other; });
        tb()->saveAsAction->trigger();
        QCOMPARE(dir->readFile("work/c.py"), QByteArray("x = 2\n"));
        QCOMPARE(e->filename, other);

        // Geri Al and İleri Al.
        e->setText(QString());
        e->insert("abc");
        tb()->undoAction->trigger();
        QCOMPARE(e->text(), QString());
        tb()->redoAction->trigger();
        QCOMPARE(e->text(), QString("abc"));

        // Yakınlaştır and Uzaklaştır.
        const long zoom = e->SendScintilla(QsciScintillaBase::SCI_GETZOOM);
        tb()->zoomInAction->trigger();
        QCOMPARE(e->SendScintilla(QsciScintillaBase::SCI_GETZOOM), zoom + 1);
        tb()->zoomOutAction->trigger();
        tb()->zoomOutAction->trigger();
        QCOMPARE(e->SendScintilla(QsciScintillaBase::SCI_GETZOOM), zoom - 1);

        // The dialogs: find, settings and package manager.
        QStringList dialogs;
        kivra::MainWindow::setDialogRunner([&dialogs](QDialog *d) {
            dialogs << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        tb()->findAction->trigger();
        QCOMPARE(dialogs, QStringList{"FindReplaceDialog"});
        tabs()->setCurrentIndex(1);
        QTest::mouseClick(barOf(1)->widgetForAction(tb()->settingsAction), Qt::LeftButton);
        QTest::mouseClick(barOf(1)->widgetForAction(tb()->packageAction), Qt::LeftButton);
        QCOMPARE(dialogs, (QStringList{"FindReplaceDialog", "SettingsDialog", "PMDialog"}));
        tabs()->setCurrentIndex(0);

        // Yazdır: the print dialog, cancelled.
        int printDialogs = 0;
        kivra::MainWindow::setPrintDialogRunner([&printDialogs](QPrintDialog *) {
            ++printDialogs;
            return 0;
        });
        tb()->printAction->trigger();
        QCOMPARE(printDialogs, 1);

        // Son Kullanılan Dosyalar: the recent-file popup.
        QVERIFY(!w->historyWindow);
        bool popupShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (w->historyWindow && w->historyWindow->isVisible()) {
                popupShown = true;
                w->historyWindow->close();
            }
        });
        poll.start(10);
        tb()->historyAction->trigger(); // returns once the popup has closed
        poll.stop();
        QVERIFY(popupShown);

        // Aç: the chosen file opens in a new tab.
        dir->writeFile("work/d.py", "y = 3\n");
        const QString chosen = dir->file("work/d.py");
        kivra::MainWindow::setOpenPicker([chosen](QWidget *, const QString &) { return chosen; });
        const int before = w->notebook->count();
        tb()->openAction->trigger();
        QCOMPARE(w->notebook->count(), before + 1);
        QCOMPARE(w->textPad->filename, chosen);
        w->notebook->setCurrentWidget(e);

        // The interpreter command line of the system runs.
        tb()->interpreterAction->trigger();
        QTRY_COMPARE(dir->readFile("interpreter.txt"), QByteArray("ran\n"));

        // Kapat closes the current tab only.
        const int tabsBefore = w->notebook->count();
        const auto asked = mwtest::answerNextBox("Hayır"); // the tab holds unsaved text
        tb()->closeAction->trigger();
        QVERIFY(asked->seen);
        QCOMPARE(w->notebook->count(), tabsBefore - 1);
        QVERIFY(w->isVisible());
    }

    // ------------------------------------------------------------- the holder

    void holderLetsClicksThroughAndStaysVisible()
    {
        QWidget *holder = tb();
        QCOMPARE(holder->parentWidget(), static_cast<QWidget *>(w.get()));
        QVERIFY(holder->isVisible());
        QVERIFY(holder->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(w->layout()->indexOf(holder) < 0);
        // Where it lies, the window finds what is under it.
        const QPoint spot = holder->geometry().center();
        QVERIFY(w->childAt(spot) != holder);
        // The logo still takes its click (it opens the guide).
        QWidget *under = w->childAt(w->lbl_img_logo->mapTo(w.get(), w->lbl_img_logo->rect().center()));
        QCOMPARE(under, static_cast<QWidget *>(w->lbl_img_logo));
    }

    // The logo is kept at the size its label shows it once laid out, so it
    // draws as the full picture scaled by the label would.
    void logoKeptAtItsShownSize()
    {
        QVERIFY(w->isVisible());
        QLabel *logo = w->lbl_img_logo;
        QVERIFY(logo->hasScaledContents());
        QCOMPARE(logo->pixmap(Qt::ReturnByValue).size(), logo->contentsRect().size());
        QCOMPARE(logo->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(QStringLiteral(":/icon/images/headerLogo1.png"))
                     .toImage()
                     .scaled(logo->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(logo->pixmap(Qt::ReturnByValue).toImage().format()));
    }
};

QTEST_MAIN(TestRibbon)
#include "tst_ribbon.moc"
