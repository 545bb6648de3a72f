// The main window: what construction leaves (sizes, names, splitters, the
// header), the exam badge and its count, the user icon's popup, the robot
// strip, the file commands' state and the small slots.
#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/LoginProcesses/userlabel.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "Components/TopMenu/tabmenu.h"
#include "codeview.h"
#include "kivra.h"
#include "mainwindow_testkit.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QBoxLayout>
#include <QDir>
#include <QMessageBox>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTableWidget>
#include <QStatusBar>
#include <QTimer>
#include <QScreen>
#include <QtTest>
#include <memory>

using Json = nlohmann::ordered_json;
// Lets QtTest keep a JSON value in a data column; addColumn<Json> and QFETCH in examCount need the
// type registered.
Q_DECLARE_METATYPE(Json)

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Declared after dir, so it is also destroyed before it if cleanup has not run: the window
    // goes while its program directory still exists.
    std::unique_ptr<kivra::MainWindow> w;

private slots:
    // Runs before each test function and each data row, so no test sees tabs, tokens or counts
    // left by another. The directory has to be in place before the window is constructed in it.
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        w = std::make_unique<kivra::MainWindow>();
    }
    // The same order as the member destructors would give: window first, directory second.
    void cleanup()
    {
        w.reset();
        dir.reset();
    }

    void constructionLeavesTheWindowHidden()
    {
        QVERIFY(!w->isVisible());
        // 1600 x 900 where the screen has room, else the available area, never below 1200 x 700
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        // boundedTo takes the smaller value on each axis, expandedTo the larger. An available area
        // of 1366 x 768 gives 1366 x 768; one of 1024 x 800 gives 1200 x 800, wider than the
        // screen, because the minimum is applied last.
        QCOMPARE(w->size(), QSize(1600, 900).boundedTo(area).expandedTo(QSize(1200, 700)));
        QCOMPARE(w->minimumSize(), QSize(1200, 700));
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QCOMPARE(w->objectName(), QStringLiteral("codeViewMainWidget"));
        QCOMPARE(QDir::currentPath(), QDir::homePath());
        QCOMPARE(w->log, kivra::file_to_write);
        QCOMPARE(kivra::main_pointer.data(), w.get());
        QVERIFY(w->token.isNull());
        QVERIFY(!w->ExamWindow);
        QVERIFY(w->openExam.isNull());
        QVERIFY(w->examList.is_array() && w->examList.empty());
        QCOMPARE(w->exCount, 0);
        QCOMPARE(w->falseDataBase, QStringLiteral(""));
        QCOMPARE(w->activeErrorCount, 0);
        QCOMPARE(w->previousErrorCount, 0);
        QVERIFY(!w->textPad);
        QCOMPARE(w->notebook->count(), 0);
        QVERIFY(w->loginWindow && !w->loginWindow->isVisible());
        QVERIFY(w->rm);
        // The countdown starts full. With the timer at 1000 ms, time_left_int counts seconds.
        QCOMPARE(w->time_left_int, kivra::DURATION_INT);
        QVERIFY(w->timer->isActive());
        QCOMPARE(w->timer->interval(), 1000);
        QCOMPARE(w->timer->parent(), w.get());
    }

    void header()
    {
        QCOMPARE(w->menuBar(), w->header);
        QCOMPARE(w->header->objectName(), QStringLiteral("header"));
        QCOMPARE(w->header->height(), 120);
        QCOMPARE(w->header->minimumHeight(), 120);
        QCOMPARE(w->hBoxLayout->objectName(), QStringLiteral("hBoxLayout"));
        QCOMPARE(w->hBoxLayout2->objectName(), QStringLiteral("hBoxLayout2"));
        QCOMPARE(w->hBoxLayout->contentsMargins(), QMargins(0, 0, 10, 0));
        QCOMPARE(w->vBoxLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        // the upper row in its order: logo, spacer, ribbon, run, badge, user
        QCOMPARE(w->hBoxLayout->count(), 6);
        QCOMPARE(w->hBoxLayout->itemAt(0)->widget(), w->lbl_img_logo);
        // A spacer item has no widget, so this place is checked through spacerItem() instead.
        QVERIFY(w->hBoxLayout->itemAt(1)->spacerItem());
        QCOMPARE(w->hBoxLayout->itemAt(2)->widget(), w->tab_widget);
        QCOMPARE(w->hBoxLayout->itemAt(3)->widget(), w->btnRun);
        QCOMPARE(w->hBoxLayout->itemAt(4)->widget(), w->lbl_exam);
        QCOMPARE(w->hBoxLayout->itemAt(5)->widget(), w->lbl_img_user);
        QCOMPARE(w->lbl_img_logo->maximumSize(), QSize(85, 95));
        QCOMPARE(w->lbl_img_logo->minimumSize(), QSize(85, 95));
        QCOMPARE(w->tab_widget->minimumWidth(), 935);
        QCOMPARE(w->tab_widget->maximumHeight(), 125);
        QCOMPARE(w->btnRun->objectName(), QStringLiteral("btnRun"));
        QCOMPARE(w->btnRun->toolTip(), QStringLiteral("Çalıştır"));
        QCOMPARE(w->btnRun->shortcut(), QKeySequence(QStringLiteral("F12")));
        QCOMPARE(w->btnRun->size(), QSize(55, 55));
        // No tab is open yet, so there is nothing to run.
        QVERIFY(!w->btnRun->isEnabled());
        QCOMPARE(w->lbl_exam->toolTip(), QStringLiteral("Sınavlarınız"));
        QCOMPARE(w->lbl_exam_text->parent(), w->lbl_exam);
        // The number is a child of the badge, so these coordinates are relative to the badge and
        // not to the window.
        QCOMPARE(w->lbl_exam_text->geometry(), QRect(25, 0, 25, 20));
        QCOMPARE(w->lbl_img_user->toolTip(), QStringLiteral("Kullanıcı Girişi"));
        QCOMPARE(w->lbl_img_user->maximumSize(), QSize(55, 55));
        // Qt::ReturnByValue picks the overload that returns a QPixmap; the older one returns a
        // pointer, on which isNull() would not compile.
        QVERIFY(!w->lbl_img_user->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!w->lbl_img_logo->pixmap(Qt::ReturnByValue).isNull());
    }

    void centralArea()
    {
        QCOMPARE(w->centralWidget(), w->splitter);
        QCOMPARE(w->splitter->orientation(), Qt::Horizontal);
        QCOMPARE(w->splitter->count(), 4);
        QCOMPARE(w->splitter->widget(0), w->menus);
        QCOMPARE(w->splitter->widget(1), w->splitterV);
        QCOMPARE(w->splitter->widget(2), w->label_robot);
        QCOMPARE(w->splitter->widget(3), w->chatbotview);
        // handle(i) lies to the left of widget i, and handle(0) is never shown. So the menu and
        // the robot strip keep their widths, and only the edge between the strip and the chat
        // panel can be dragged.
        QVERIFY(!w->splitter->handle(1)->isEnabled());
        QVERIFY(!w->splitter->handle(2)->isEnabled());
        QVERIFY(w->splitter->handle(3)->isEnabled());
        QCOMPARE(w->splitterV->orientation(), Qt::Vertical);
        QCOMPARE(w->splitterV->widget(0), w->notebook);
        QCOMPARE(w->splitterV->widget(1), w->errorConsole);
        QVERIFY(!w->splitterV->handle(1)->isEnabled());
        // Without a tab neither the notebook nor the console gets room; fileCommandsFollowTheTabs
        // shows the first value grow.
        QCOMPARE(w->splitterV->sizes(), (QList<int>{0, 0}));
        QCOMPARE(w->chatbotview->width(), 335);
        // The window has not been shown, so isVisible() would be false for every child. isHidden()
        // reads the widget's own state and can tell the closed form from the robot strip below.
        QVERIFY(w->chatbotview->form->isHidden());
        QCOMPARE(w->label_robot->objectName(), QStringLiteral("LabelFold"));
        QCOMPARE(w->label_robot->alignment(), Qt::AlignTop);
        QVERIFY(!w->label_robot->isHidden());
        QVERIFY(!w->codeView->parent());
        // The member statusBar hides the method of the same name, which is reached only through
        // the class name.
        QCOMPARE(w->statusBar, w->QMainWindow::statusBar());
        QCOMPARE(w->statusBar->objectName(), QStringLiteral("mainStatusBar"));
        QCOMPARE(w->statusBar->minimumHeight(), 30);
        QCOMPARE(w->logAndInd->closeButton, w->errorConsole->closeButton);
    }

    // The run button follows the number of tabs: off with none, on after new_(), off again when
    // the last tab is closed.
    void fileCommandsFollowTheTabs()
    {
        QVERIFY(!w->btnRun->isEnabled());
        w->new_();
        QVERIFY(w->btnRun->isEnabled());
        // the first tab gives the editor area room
        QVERIFY(w->splitterV->sizes().value(0) > 0);
        QCOMPARE(w->splitterV->sizes().value(1), 0);
        // an untouched "Program*" still asks
        auto seen = mwtest::answerNextBox(QStringLiteral("Hayır"));
        // On the window, close() without a class name closes the current tab. The answer is
        // prepared one line earlier because the call does not return until the question box is
        // gone.
        w->close();
        QVERIFY(seen->seen);
        QCOMPARE(w->notebook->count(), 0);
        QVERIFY(!w->btnRun->isEnabled());
    }

    // Closing the window asks about every unsaved tab in turn; a learner who
    // leaves the question with Escape or its close keeps that tab and the
    // window, and is not asked about the tabs after it.
    void windowCloseStopsAtATabLeftWithEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close") << false;
    }
    void windowCloseStopsAtATabLeftWithEscape()
    {
        QFETCH(bool, escape);
        dir->writeFile("kayitli.py", "x = 1\n");
        // A saved tab in front of the two unsaved ones shows that tabs already closed stay closed
        // when a later one stops the window.
        w->openFile(dir->file("kayitli.py")); // saved: goes without a question
        w->new_();
        w->textPad->setText("ilk = 1\n");
        kivra::CodeEditor *first = w->textPad;
        w->new_();
        w->textPad->setText("ikinci = 2\n");
        // The pointers are kept to prove below that the very same editors survive, in the same
        // order, and not just two tabs with equal text.
        kivra::CodeEditor *second = w->textPad;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        ModalAnswerer boxes;
        if (escape)
            boxes.escape();
        else
            boxes.closeWindow();
        // The class name selects the closing of the whole window, as w->close() would close only a
        // tab. QWidget::close() returns false when the close event is refused.
        QVERIFY(!w->QMainWindow::close());
        // One box and not two: leaving the first question ends the round before "ikinci" is asked
        // about.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
        QVERIFY(w->isVisible());
        // Three tabs were open. kayitli.py is gone, and the two unsaved ones are left.
        QCOMPARE(w->notebook->count(), 2);
        QCOMPARE(w->notebook->editorAt(0), first);
        QCOMPARE(w->notebook->editorAt(1), second);
        QCOMPARE(first->text(), QStringLiteral("ilk = 1\n"));
        QCOMPARE(second->text(), QStringLiteral("ikinci = 2\n"));

        // "Hayır" to both: the window goes
        boxes.answer("Hayır").answer("Hayır");
        QVERIFY(w->QMainWindow::close());
        // The counter runs on over both attempts: one box from the first, two from the second.
        QCOMPARE(boxes.count(), 3);
        QCOMPARE(w->notebook->count(), 0);
        QVERIFY(!w->isVisible());
    }

    // The times are set relative to the moment the table is built, with at least ten minutes
    // between now and a deciding bound, so a slow run can't change a result.
    void examCount_data()
    {
        QTest::addColumn<Json>("exams");
        QTest::addColumn<int>("open");
        const QDateTime now = QDateTime::currentDateTime();
        // Gives the time secs seconds from now as text; blank puts a space where ISO format has
        // the T.
        auto at = [&](qint64 secs, bool blank = false) {
            return now.addSecs(secs).toString(blank ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-ddTHH:mm:ss").toStdString();
        };
        QTest::newRow("none") << Json::array() << 0;
        QTest::newRow("open") << Json::array({{{"started_at", nullptr}, {"start_date", at(-3600)}, {"due_date", at(3600)}}})
                              << 1;
        QTest::newRow("blank separator") << Json::array({{{"started_at", nullptr}, {"start_date", at(-3600, true)},
                                                          {"due_date", at(3600, true)}}})
                                         << 1;
        // The dates are those of the open exam; only started_at differs. An exam already started
        // is no longer counted.
        QTest::newRow("started") << Json::array({{{"started_at", at(-60)}, {"start_date", at(-3600)}, {"due_date", at(3600)}}})
                                 << 0;
        QTest::newRow("not yet") << Json::array({{{"started_at", nullptr}, {"start_date", at(600)}, {"due_date", at(3600)}}})
                                 << 0;
        QTest::newRow("over") << Json::array({{{"started_at", nullptr}, {"start_date", at(-3600)}, {"due_date", at(-600)}}})
                              << 0;
        // Only the fourth record counts. The first has a start that is no date, the second lacks
        // started_at, which is not the same as null, and the third has a number as its due date.
        // The result 1 also shows that a bad record is passed over and does not end the count.
        QTest::newRow("unreadable dates and missing fields")
            << Json::array({{{"started_at", nullptr}, {"start_date", "dün"}, {"due_date", at(3600)}},
                            {{"start_date", at(-3600)}, {"due_date", at(3600)}},
                            {{"started_at", nullptr}, {"start_date", at(-3600)}, {"due_date", 5}},
                            {{"started_at", nullptr}, {"start_date", at(-3600)}, {"due_date", at(3600)}}})
            << 1;
    }
    void examCount()
    {
        QFETCH(Json, exams);
        QFETCH(int, open);
        w->examList = exams;
        QCOMPARE(w->getCount(), open);
    }

    // Holds the clock at 14:30:00 so that the bounds can be hit exactly. The first exam starts at
    // that second and the second ends at it, so neither is open. The third runs from 14:29:59 to
    // 14:30:01 and is the one counted.
    void examBoundsAreStrict()
    {
        const QDateTime fixed(QDate(2021, 5, 3), QTime(14, 30, 0));
        const Json exams = Json::array({{{"started_at", nullptr}, {"start_date", "2021-05-03T14:30:00"}, {"due_date", "2021-05-03T15:30:00"}},
                                        {{"started_at", nullptr}, {"start_date", "2021-05-03T13:30:00"}, {"due_date", "2021-05-03 14:30:00"}},
                                        {{"started_at", nullptr}, {"start_date", "2021-05-03 14:29:59"}, {"due_date", "2021-05-03T14:30:01"}}});
        // The clock is passed in as a function, which is what makes a fixed "now" possible here.
        QCOMPARE(kivra::MainWindow::countOpenExams(exams, [&] { return fixed; }), 1);
        QCOMPARE(kivra::MainWindow::readExamTime("2021-05-03T14:30:00"), fixed);
        QCOMPARE(kivra::MainWindow::readExamTime("2021-05-03 14:30:00"), fixed);
        // A date without a time is refused, not read as midnight.
        QVERIFY(!kivra::MainWindow::readExamTime("2021-05-03").isValid());
    }

    void badgeWithAndWithoutToken()
    {
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
        QCOMPARE(w->lbl_exam_text->text(), QString());
        // A token that is not null stands for a logged-in user: the badge changes its picture and
        // shows exCount, still 0 here.
        w->token = QStringLiteral("abc");
        w->setExamImage();
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam_number.png"));
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("0"));
        // A count other than 0 shows that taking the token away clears the text but not the number
        // behind it.
        w->exCount = 4;
        w->token = QString();
        w->setExamImage();
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
        QCOMPARE(w->lbl_exam_text->text(), QString());
        QCOMPARE(w->exCount, 4); // kept without a token
    }

    // Calls the timer's slot by hand instead of waiting for real seconds. Each call takes one off
    // time_left_int; the call that would reach 0 starts a refresh and fills the countdown again.
    void badgeRefreshEvery180Ticks()
    {
        w->token = QStringLiteral("abc");
        // Open from 2000 to 2999, so the count is 1 whenever the test runs.
        w->examList = Json::array({{{"started_at", nullptr}, {"start_date", "2000-01-01T00:00:00"}, {"due_date", "2999-01-01T00:00:00"}}});
        for (int i = 0; i < kivra::DURATION_INT - 1; ++i)
            w->timerTimeout();
        QCOMPARE(w->lbl_exam_text->text(), QString()); // not yet
        QCOMPARE(w->time_left_int, 1);
        w->timerTimeout();
        QCOMPARE(w->time_left_int, kivra::DURATION_INT);
        // Asked in the background: the badge changes when the (failed) reply comes.
        QTRY_COMPARE(w->lbl_exam_text->text(), QStringLiteral("1"));
        // a refresh asked for in between leaves the countdown running
        w->timerTimeout();
        // One tick was taken after the refill. setExamImage() must leave it at DURATION_INT - 1;
        // filling it again would put off the next refresh.
        w->setExamImage();
        QCOMPARE(w->time_left_int, kivra::DURATION_INT - 1);
    }

    // The popup is built once with the window and then only moved and shown, so the pointer has to
    // stay the same through every opening.
    void userIconOpensThePopupUnderTheHeader()
    {
        w->move(100, 50);
        LoginWindow *first = w->loginWindow;
        // With "Hayır" the call leaves the popup hidden; the call without an argument further down
        // opens it.
        w->UserLoginClick(QStringLiteral("Hayır"));
        QVERIFY(!first->isVisible());
        emit w->lbl_img_user->clicked();
        QVERIFY(first->isVisible());
        QCOMPARE(w->loginWindow, first); // moved and shown again, not rebuilt
        // The right edges line up: for a window at x 100 that is 1600 wide and a popup 300 wide, x
        // is 1400. 110 puts the top ten pixels above the lower edge of the 120-pixel header.
        const QPoint expected(w->x() + w->width() - first->width(), w->y() + 110);
        // (the offscreen platform may shift a shown popup by its 2-pixel margin)
        QVERIFY2((first->pos() - expected).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(first->x()).arg(first->y())));
        first->hide();
        w->UserLoginClick();
        QCOMPARE(w->loginWindow, first);
        QVERIFY(first->isVisible());
        first->hide();
    }

    // The strip and the panel's form take turns: opening the form hides the strip, and closing the
    // form brings it back, also when the panel closes itself.
    void robotStripTogglesThePanel()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The press alone is enough, with no release, and the right button works too.
        QTest::mousePress(w->label_robot, Qt::RightButton);
        QVERIFY(!w->chatbotview->form->isHidden());
        QVERIFY(w->label_robot->isHidden());
        w->chatbotview->closeForm(); // the panel's own close
        QVERIFY(w->chatbotview->form->isHidden());
        QVERIFY(!w->label_robot->isHidden());
        w->hide();
    }

    // errDict holds the diagnostics by editor. tabChanged() looks up the current editor there and
    // opens the console if it finds an entry, so the test inserts an entry and calls the slot
    // itself.
    void errorSlots()
    {
        w->new_();
        kivra::CodeEditor *editor = w->textPad;
        const DiagnosticList errors = DiagnosticList::array({Diagnostic{{"message", "m"}}});
        w->logAndInd->errDict.insert(editor, errors);
        w->tabChanged();
        QCOMPARE(w->splitterV->sizes().value(1) > 0, true);
        // Closing does two things, and both are checked: the entry is removed, so the next
        // tabChanged() finds none, and the console's share of the splitter falls to 0.
        w->closeErrorConsole();
        QVERIFY(!w->logAndInd->errDict.contains(editor));
        QCOMPARE(w->splitterV->sizes().value(1), 0);
        // The console's own close button empties and closes it: the open
        // console with its row first, then the button.
        w->logAndInd->errDict.insert(editor, errors);
        w->tabChanged();
        QVERIFY(w->splitterV->sizes().value(1) > 0);
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 1);
        // The button reacts to pressed, not to clicked, so this is the signal to emit.
        emit w->errorConsole->closeButton->pressed();
        QVERIFY(!w->logAndInd->errDict.contains(editor));
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 0);
        QCOMPARE(w->splitterV->sizes().value(1), 0);
    }

    void editorCommandsReachTheCurrentEditor()
    {
        w->new_();
        // insert() makes one step in the undo history, so a single undo empties the page.
        w->textPad->insert("abc");
        w->undo();
        QCOMPARE(w->textPad->text(), QString());
        w->redo();
        QCOMPARE(w->textPad->text(), QStringLiteral("abc"));
        w->zoomIn();
        // SCI_GETZOOM gives the points added to the font size, 0 for normal. The L makes the type
        // match the long that SendScintilla returns, as QCOMPARE needs equal types.
        QCOMPARE(w->textPad->SendScintilla(QsciScintilla::SCI_GETZOOM), 1L);
        w->zoomOut();
        QCOMPARE(w->textPad->SendScintilla(QsciScintilla::SCI_GETZOOM), 0L);
    }

    void hostServesTheEditor()
    {
        // The cast is there for QCOMPARE, which takes two values of the same type.
        QCOMPARE(w->hostNotebook(), static_cast<QTabWidget *>(w->notebook));
        QCOMPARE(w->hostStatusBar(), w->statusBar);
        QCOMPARE(w->hostWindow(), static_cast<QWidget *>(w.get()));
        QsciScintilla source;
        source.setText("def f():\n  pass\nclass K: pass\n");
        w->hostCodeViewUpdate(&source);
        // The outline keeps the def and class lines and leaves out the indented "pass". The line
        // numbers count from 1, so they are 1 and 3. It is filled in later, hence the wait.
        QTRY_COMPARE(w->codeView->code, (QStringList{"def f():", "class K: pass"}));
        QCOMPARE(w->codeView->linenumbers, (QList<int>{1, 3}));
        w->hostRefresh(nullptr); // nothing happens
        w->new_();
        QCOMPARE(w->textPad->mainWindow, static_cast<EditorHost *>(w.get()));
        // The editor has a member named parent that hides QObject::parent(); it points at the
        // window even though the tabs own the widget.
        QCOMPARE(w->textPad->parent.data(), w.get());
    }

    void closingTheWindowClosesEveryTab()
    {
        dir->writeFile("a.py", "a = 1\n");
        w->openFile(dir->file("a.py"));
        w->new_();
        w->new_();
        w->show();
        // the two unsaved tabs ask; "Hayır" for the first, "Evet" with a
        // cancelled save-as for the second, which then stays with the window
        kivra::MainWindow::setSaveAsPicker([](QWidget *, const QString &) { return QString(); });
        auto first = mwtest::answerNextBox(QStringLiteral("Hayır"));
        // close() blocks in the first box, so the answer for the second is set up by a timer that
        // fires while the boxes run their own event loop.
        QTimer::singleShot(300, [] { mwtest::answerNextBox(QStringLiteral("Evet")); });
        // "Evet" with an empty path from the picker means the file was not saved, and that stops
        // the close.
        QVERIFY(!w->QWidget::close());
        QVERIFY(first->seen);
        // a.py was saved and went without a question, and the first new tab went with "Hayır". The
        // second one is left.
        QCOMPARE(w->notebook->count(), 1);
        QVERIFY(w->isVisible());
        // with nothing left to save the window closes
        kivra::MainWindow::setSaveAsPicker([this](QWidget *, const QString &) { return dir->file("b.py"); });
        mwtest::answerNextBox(QStringLiteral("Evet"));
        QVERIFY(w->QWidget::close());
        QCOMPARE(w->notebook->count(), 0);
        QVERIFY(QFileInfo::exists(dir->file("b.py")));
        // The picker is static and outlives this window, and the last one captured this test
        // object, so it is taken out again.
        kivra::MainWindow::setSaveAsPicker({});
    }

    void screenshot()
    {
        // For looking at the window: KIVRA_SCREENSHOT=<file.png>
        const QString out = qEnvironmentVariable("KIVRA_SCREENSHOT");
        if (out.isEmpty())
            QSKIP("KIVRA_SCREENSHOT not set");
        // init() copied only qssfiles. This window needs Data and the databases as well, and they
        // must be there before it is constructed, so both objects are built anew.
        w.reset();
        dir.reset();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        for (const char *db : {"chatbot-database.db", "error_texts.db"})
            QFile::copy(TempProgramDir::buildProgramDir() + "/Config/" + db, dir->file(QStringLiteral("Config/") + db));
        QFile qss(dir->file("qssfiles/style.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        // The style sheet belongs to the application, not the window. No later test is affected,
        // as this one is declared last and QtTest runs them in that order.
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
        w = std::make_unique<kivra::MainWindow>();
        dir->writeFile("ornek.py", "# Merhaba\nclass Selam:\n    def soyle(self):\n        print('Merhaba KiVra')\n");
        w->openFile(dir->file("ornek.py"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Lets the event loop handle layout and painting before the picture is taken.
        QTest::qWait(300);
        w->closeChatBotView();
        QTest::qWait(300);
        QVERIFY(w->grab().save(out));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
