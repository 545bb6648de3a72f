// test-labels: screens
// Every window of the program, opened the way a learner opens it, on the
// screen sizes learners have (the test runs once at 1366x768 and once at
// 1920x1080): it lies inside the screen's available area with its title bar
// reachable, and its labels, buttons and table headers are not cut (each at
// least as large as its text needs, or elided on purpose with a tool tip).
// A screenshot of each window is saved in the test's output folder.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/LoginProcesses/userlabel.h"
#include "Components/MessageBox/messagebox.h"
#include "Components/StartPage/startpage.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "Components/TopMenu/tabmenu.h"
#include "codeview.h"
#include "configuration.h"
#include "diagnostic.h"
#include "kivra.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

QString screenName()
{
    const QString s = qEnvironmentVariable("KIVRA_TEST_SCREEN");
    return s.isEmpty() ? QStringLiteral("screen") : s;
}

QString shotFolder()
{
    const QString dir = QStringLiteral(KIVRA_TEST_BINARY_DIR "/screens-") + screenName();
    QDir().mkpath(dir);
    return dir;
}

void saveShot(QWidget *window, const QString &name)
{
    window->grab().save(shotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Whether a widget is drawn clipped by a scrolling viewport, where being
// partly out of view is the point of the viewport.
bool insideScrollingViewport(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) && p->objectName() != QLatin1String("header"))
            return true;
    return false;
}

// The part of `w` that its ancestors up to its window leave visible, in the
// window's coordinates.
QRect visiblePart(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window)
            break;
    }
    return r;
}

QString describe(const QWidget *w)
{
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(w->metaObject()->className()), text.left(40),
                                                 w->objectName());
}

// Labels, buttons and table headers of `window` that are cut: drawn smaller
// than their text needs, or partly outside what their parents show.
QStringList cutParts(QWidget *window)
{
    QStringList problems;
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (insideScrollingViewport(w, window))
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        auto *header = qobject_cast<QHeaderView *>(w);
        // Any input or text area the window cannot show whole is cut too.
        if (!label && !button && !header) {
            const bool textArea = qobject_cast<QAbstractScrollArea *>(w) || w->inherits("QLineEdit")
                                  || w->inherits("QComboBox") || w->inherits("QAbstractSpinBox");
            if (textArea && w->width() > 0 && w->height() > 0) {
                const QRect shown = visiblePart(w, window);
                if (shown.size() != w->size())
                    problems << describe(w) + QStringLiteral(": only %1x%2 of %3x%4 on screen")
                                                  .arg(shown.width())
                                                  .arg(shown.height())
                                                  .arg(w->width())
                                                  .arg(w->height());
            }
            continue;
        }
        if (header) {
            if (header->orientation() != Qt::Horizontal)
                continue;
            QFont bold = header->font();
            bold.setBold(true);
            const QFontMetrics fm(bold);
            auto *model = header->model();
            for (int i = 0; model && i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString text = model->headerData(i, Qt::Horizontal).toString();
                if (text.isEmpty())
                    continue;
                const int need = fm.horizontalAdvance(text) + 8; // the sections' padding and border
                const int start = header->sectionViewportPosition(i);
                const int size = header->sectionSize(i);
                if (size < need)
                    problems << QStringLiteral("header section \"%1\": %2 px, needs %3").arg(text).arg(size).arg(need);
                if (start + size > header->viewport()->width())
                    problems << QStringLiteral("header section \"%1\" ends at %2, past the header's %3 px")
                                    .arg(text)
                                    .arg(start + size)
                                    .arg(header->viewport()->width());
            }
            continue;
        }
        const QString text = label ? label->text() : button->text();
        if (label && (label->pixmap() || text.isEmpty()))
            continue;
        if (button && text.isEmpty())
            continue;
        const QRect shown = visiblePart(w, window);
        if (shown.size() != w->size())
            problems << describe(w) + QStringLiteral(": only %1x%2 of %3x%4 on screen")
                                          .arg(shown.width())
                                          .arg(shown.height())
                                          .arg(w->width())
                                          .arg(w->height());
        if (!w->toolTip().isEmpty())
            continue; // elided on purpose, the whole text is in the tool tip
        if (label && label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height() + 1)
                problems << describe(w) + QStringLiteral(": wrapped text needs %1 px height, has %2")
                                              .arg(label->heightForWidth(label->width()))
                                              .arg(label->height());
            continue;
        }
        // Rich text can be laid out narrower than its hint; plain text cannot.
        const QSize need = label && label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)
                               ? label->minimumSizeHint()
                               : w->sizeHint();
        if (w->width() < need.width())
            problems << describe(w) + QStringLiteral(": %1 px wide, its text needs %2").arg(w->width()).arg(need.width());
    }
    return problems;
}

// The window's whole frame lies inside the available area.
void checkInsideArea(QWidget *window, const QString &name)
{
    const QRect area = screenfit::availableArea();
    const QRect frame = window->frameGeometry();
    QVERIFY2(area.contains(frame),
             qPrintable(QStringLiteral("%1: %2,%3 %4x%5 outside %6,%7 %8x%9")
                            .arg(name)
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height())));
}

void checkWindow(QWidget *window, const QString &name)
{
    QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(name));
    QTest::qWait(50);
    checkInsideArea(window, name);
    const QStringList cut = cutParts(window);
    saveShot(window, name);
    QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
}

// Runs `check` on the next modal window once it is shown, then closes it.
void onNextModal(std::function<void(QWidget *)> check)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, check] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tries > 500) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        check(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->reject();
        else if (auto *d = qobject_cast<QDialog *>(modal))
            d->reject();
        else
            modal->close();
    });
    timer->start();
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;

    void runDialogsChecked()
    {
        kivra::MainWindow::setDialogRunner([](QDialog *d) {
            d->show();
            checkWindow(d, d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className())
                                                     : d->objectName());
            d->hide();
            return int(QDialog::Rejected);
        });
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data", "images", "Config"});
        dir->writeFile("Data/recents.json", "{\"files\": []}");
        Configuration().updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                                     QStringLiteral("second"));
        QFile qss(dir->file("qssfiles/style.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
        screenfit::installGuard();
        // the chat-bot's tables, loaded as the program's start loads them
        chatbot_engine::LoadChatbotPairs_Reflection();
        LoadUserMessages();
        Messages::LoadDialogButtons();
        w = std::make_unique<kivra::MainWindow>();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QVERIFY2(screenName() == QStringLiteral("screen")
                     || screenName() == QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                 qPrintable(screenName()));
    }
    void cleanupTestCase()
    {
        kivra::MainWindow::setDialogRunner({});
        w.reset();
        dir.reset();
    }

    // 1600 x 900 where it fits, else the whole available area (never below
    // 1200 x 700), centred in that area.
    void mainWindowFitsAndIsCentred()
    {
        const QRect area = screenfit::availableArea();
        const QSize expected = QSize(1600, 900).boundedTo(area.size()).expandedTo(QSize(1200, 700));
        QCOMPARE(w->size(), expected);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->frameGeometry().topLeft(), screenfit::centredIn(area, w->frameGeometry().size()));
        checkInsideArea(w.get(), QStringLiteral("main window"));
        // the header and the left menu are wholly on the screen
        for (QWidget *part : std::initializer_list<QWidget *>{w->lbl_img_logo, w->tab_widget, w->btnRun, w->lbl_exam,
                                                              w->lbl_img_user, w->menus, w->label_robot}) {
            if (!part || !part->isVisible())
                continue;
            const QRect global(part->mapToGlobal(QPoint(0, 0)), part->size());
            QVERIFY2(area.contains(global), qPrintable(describe(part)));
        }
    }

    void mainWindowPartsAreNotCut()
    {
        w->new_();
        checkWindow(w.get(), QStringLiteral("main-window"));
    }

    // With the chat-bot panel open and an error listed, every column of the
    // error list stays visible; the message column gives way first.
    void errorListColumnsStayVisibleBesideTheChatPanel()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->new_();
        w->textPad->setText(QStringLiteral("print(sayi)\n"));
        // a learner's file deep in the user folder, as the list shows it
        const QString file = QStringLiteral("/home/ogrenci/Belgeler/KivraKutu/odevler/hafta3/"
                                            "ilk_programim_uzun_adli_dosya.py");
        DiagnosticList list = DiagnosticList::array();
        list.push_back({{"file", file.toStdString()},
                        {"severity", "error"},
                        {"message", "\"sayi\" tanımlı değil; bu adı kullanmadan önce ona bir değer verin"},
                        {"range", {{"start", {{"line", 0}, {"character", 6}}}, {"end", {{"line", 0}, {"character", 10}}}}}});
        w->errorConsole->add(list, w->textPad, false);
        w->splitterV->setSizes({500, 214}); // as a check with errors opens it
        // the robot strip opens the chat-bot panel, as the learner's click does
        if (w->chatbotview && !w->chatbotview->form->isVisible())
            w->closeChatBotView();
        QTest::qWait(100);
        QHeaderView *header = w->errorConsole->tableWidget->horizontalHeader();
        QVERIFY(header->isVisible());
        for (int i = 1; i < 4; ++i) {
            const int end = header->sectionViewportPosition(i) + header->sectionSize(i);
            QVERIFY2(end <= header->viewport()->width(), qPrintable(QString::number(i)));
        }
        const QStringList cut = cutParts(w.get());
        saveShot(w.get(), QStringLiteral("main-window-errors-chat"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void startPage()
    {
        StartPage page(w.get(), QStringList{QStringLiteral("kivra")});
        checkWindow(&page, QStringLiteral("start-page"));
        const QRect area = screenfit::availableArea();
        QCOMPARE(page.frameGeometry().topLeft(), screenfit::centredIn(area, page.frameGeometry().size()));
        page.hide();
    }

    void dialogsOfTheRibbon()
    {
        runDialogsChecked();
        w->new_();
        w->onSearch();
        w->showHelp();
        w->showLicense();
        w->showSettings();
        w->showPackage();
        kivra::MainWindow::setDialogRunner({});
    }

    void recentPopup()
    {
        bool checked = false;
        onNextModal([&](QWidget *popup) {
            checkInsideArea(popup, QStringLiteral("recent popup"));
            saveShot(popup, QStringLiteral("recent-popup"));
            checked = true;
        });
        w->history();
        QVERIFY(checked);
    }

    void signInPanel()
    {
        w->UserLoginClick();
        QVERIFY(w->loginWindow);
        QVERIFY(QTest::qWaitForWindowExposed(w->loginWindow));
        const QRect area = screenfit::availableArea();
        const QRect frame = w->loginWindow->frameGeometry();
        QVERIFY2(area.contains(frame), "sign-in panel off the screen");
        saveShot(w->loginWindow, QStringLiteral("sign-in-panel"));
        w->loginWindow->hide();
    }

    // The sign-in and sign-up dialogs the user panel opens.
    void accountDialogs()
    {
        for (int which = 0; which < 2; ++which) {
            bool checked = false;
            onNextModal([&](QWidget *dialog) {
                checkWindow(dialog, which == 0 ? QStringLiteral("sign-in") : QStringLiteral("sign-up"));
                const QRect area = screenfit::availableArea();
                QCOMPARE(dialog->frameGeometry().topLeft(), screenfit::centredIn(area, dialog->frameGeometry().size()));
                checked = true;
            });
            if (which == 0)
                w->loginWindow->UserSignInClick();
            else
                w->loginWindow->UserRegisterClick();
            QVERIFY(checked);
        }
    }

    void messageBox()
    {
        bool checked = false;
        onNextModal([&](QWidget *box) {
            checkWindow(box, QStringLiteral("message-box"));
            checked = true;
        });
        CustomizeMessageBox_Ok(QStringLiteral("Dosya kaydedilemedi, lütfen klasörün yazılabilir olduğundan emin "
                                              "olun."),
                               QMessageBox::Warning);
        QVERIFY(checked);
    }

    // The result windows of the outline's checks open beside the main
    // window's corner; moved to the screen's far corner they still fit.
    void resultDialogsStayOnScreen()
    {
        const QRect area = screenfit::availableArea();
        w->move(area.right() - 100, area.bottom() - 100);
        w->new_();
        w->textPad->setText(QStringLiteral("import os\nx=1\n"));
        for (auto make : {&CodeView::createDeadCodeDialog, &CodeView::createStyleCheckDialog}) {
            std::unique_ptr<QDialog> d((w->codeView->*make)(w->textPad));
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            checkInsideArea(d.get(), QString::fromLatin1(d->metaObject()->className()));
            saveShot(d.get(), QString::fromLatin1(d->metaObject()->className()));
        }
        w->centerOnScreen();
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
