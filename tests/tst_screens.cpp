// test-labels: screens
// Every window of the program, opened the way a learner opens it, on the
// screen sizes learners have (the test runs once at 1366x768 and once at
// 1920x1080): it lies inside the screen's available area with its title bar
// reachable, and its labels, buttons, table headers, list rows and text
// areas are not cut (each at least as large as its text needs, or elided on
// purpose with a tool tip). The cloud and exam windows are opened signed in
// against the stand-in web service. A screenshot of each window is saved in
// the test's output folder.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/ExamProcesses/examwindow.h"
#include "Components/ExamProcesses/imagezoom.h"
#include "Components/ExamProcesses/timerwindow.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "Components/LoginProcesses/fileswindow.h"
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "Components/LoginProcesses/login.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/LoginProcesses/userlabel.h"
#include "Components/MessageBox/messagebox.h"
#include "Components/StartPage/startpage.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "Components/TopMenu/tabmenu.h"
#include "cloudhome.h"
#include "codeview.h"
#include "configuration.h"
#include "diagnostic.h"
#include "exam_testkit.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "resources.h"
#include "sound.h"
#include "standinservice.h"
#include "tabwidget.h"
#include "tempprogramdir.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using examtest::pngUri;
using examtest::runScript;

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

// How much of `w`'s width its ancestors up to its window leave visible,
// whatever they hide above or below it.
int visibleWidth(const QWidget *w, const QWidget *window)
{
    int left = w->mapTo(window, QPoint(0, 0)).x();
    int right = left + w->width();
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const int x = p->mapTo(window, QPoint(0, 0)).x();
        left = std::max(left, x);
        right = std::min(right, x + p->width());
    }
    left = std::max(left, 0);
    right = std::min(right, window->width());
    return std::max(0, right - left);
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

// The item view whose rows hold `w` as a row widget, or null.
const QAbstractItemView *rowWidgetView(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *view = qobject_cast<const QAbstractItemView *>(p->parentWidget()))
            return p == view->viewport() ? view : nullptr;
    return nullptr;
}

bool wrapsText(const QAbstractItemView *view)
{
    if (auto *table = qobject_cast<const QTableView *>(view))
        return table->wordWrap();
    if (auto *list = qobject_cast<const QListView *>(view))
        return list->wordWrap();
    return false;
}

// Rows of a list or table whose text the view cuts short without the whole
// text in the row's tool tip. Rows scrolled out of view count as shown: only
// the width the view gives a row matters.
QStringList cutRows(const QAbstractItemView *view)
{
    QStringList problems;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return problems;
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            if (view->indexWidget(index))
                continue; // a row widget: its labels are checked as widgets
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : view->font());
            int need = fm.horizontalAdvance(text) + margin;
            if (!index.data(Qt::DecorationRole).isNull())
                need += view->iconSize().width() + margin;
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty())
                continue; // a hidden column or a collapsed row
            // A row wider than the view is read by scrolling, where the view
            // can scroll sideways.
            const int has = view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                ? std::min(rect.width(), view->viewport()->width() - std::max(0, rect.x()))
                                : rect.width();
            // A view that wraps its rows' text cuts only what wraps to more
            // lines than the row has, or a word longer than the row is wide.
            bool fits = has >= need;
            if (!fits && wrapsText(view)) {
                const QRect wrapped =
                    fm.boundingRect(QRect(0, 0, has - margin, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text);
                fits = wrapped.width() <= has - margin && wrapped.height() <= rect.height();
            }
            if (!fits && index.data(Qt::ToolTipRole).toString() != text)
                problems << QStringLiteral("%1 row \"%2\": %3 px, its text needs %4, and no tool tip with the text")
                                .arg(view->objectName(), text.left(60))
                                .arg(has)
                                .arg(need);
        }
    }
    return problems;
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
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            problems << cutRows(view);
        // A row widget of a list is judged by its own width alone: being
        // scrolled out of view is the point of the list.
        const QAbstractItemView *rowWidget = rowWidgetView(w, window);
        if (!rowWidget && insideScrollingViewport(w, window))
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        auto *header = qobject_cast<QHeaderView *>(w);
        // Any input or text area the window cannot show whole is cut too.
        if (!label && !button && !header) {
            const bool textArea = qobject_cast<QAbstractScrollArea *>(w) || w->inherits("QLineEdit")
                                  || w->inherits("QComboBox") || w->inherits("QAbstractSpinBox")
                                  || w->inherits("QWebEngineView");
            if (!rowWidget && textArea && w->width() > 0 && w->height() > 0) {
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
            if (rowWidget || header->orientation() != Qt::Horizontal)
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
        // A row widget may be scrolled out of view up or down, but what the
        // list cuts off at its side cannot be scrolled to.
        const bool cutAtTheSide = rowWidget && visibleWidth(w, window) != w->width()
                                  && !rowWidget->horizontalScrollBar()->isVisible();
        if ((!rowWidget && shown.size() != w->size()) || cutAtTheSide)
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

// What the dialogue database ships for the robot to say: the text of every
// dialogue step with the options it offers, and every answer of the pattern
// responder (offering none).
struct RobotStep {
    QString text;
    QStringList options;
};

QList<RobotStep> shippedRobotSteps()
{
    QList<RobotStep> steps;
    chatbot_db::Connection db;
    QSqlQuery dialogs = db.exec(QStringLiteral("SELECT Dialog FROM Dialogs"));
    while (dialogs.next()) {
        std::vector<Messages::Message *> todo;
        const Messages::MessagePtr first = Messages::BuildMessageTree(dialogs.value(0).toString());
        todo.push_back(first.get());
        while (!todo.empty()) {
            Messages::Message *step = todo.back();
            todo.pop_back();
            QStringList options;
            for (const QString &o : step->userOptions)
                if (!o.isEmpty())
                    options << o;
            steps.push_back({step->otherMessage, options});
            if (step->messageLinks)
                for (Messages::Message *next : *step->messageLinks)
                    if (next)
                        todo.push_back(next);
        }
    }
    QSqlQuery answers = db.exec(QStringLiteral("SELECT Answer FROM Answers"));
    while (answers.next())
        steps.push_back({answers.value(0).toString(), {}});
    return steps;
}

// Lines of the message view's text that end past the view's right edge, and
// a horizontal scroll bar, which hides the rest of such lines.
QStringList cutBalloonLines(QTextBrowser *view)
{
    QStringList problems;
    QTextDocument *doc = view->document();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const qreal right = view->viewport()->width();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal end = box.x() + line.x() + line.naturalTextWidth();
            if (end > right + 0.5)
                problems << QStringLiteral("\"%1\" ends at %2, the view is %3 wide")
                                .arg(block.text().mid(line.textStart(), line.textLength()).left(60))
                                .arg(end)
                                .arg(right);
        }
    }
    if (view->horizontalScrollBar()->maximum() > 0)
        problems << QStringLiteral("horizontal scroll bar over %1 px").arg(view->horizontalScrollBar()->maximum());
    return problems;
}

// Option buttons of the panel whose label is not shown whole: a one-line
// label wider than its button, a wrapped label taller than its place, a
// button that reaches past the option area.
QStringList cutOptionButtons(UcChatBotView *panel)
{
    QStringList problems;
    QWidget *area = panel->frame_lineEdit;
    const QRect room = area->contentsRect();
    const auto buttons = panel->frame_userButton->findChildren<QPushButton *>(QStringLiteral("chatButton"));
    for (QPushButton *b : buttons) {
        if (!b->isVisibleTo(panel))
            continue;
        const QRect r(b->mapTo(area, QPoint(0, 0)), b->size());
        auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
        const QString text = label ? label->text() : b->text();
        if (!room.contains(r))
            problems << QStringLiteral("\"%1\" at %2,%3 %4x%5 outside the option area")
                            .arg(text)
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
        if (label) {
            const QRect place(label->mapTo(b, QPoint(0, 0)), label->size());
            if (!b->rect().contains(place) || label->heightForWidth(label->width()) > label->height())
                problems << QStringLiteral("\"%1\": wrapped into %2 px, needs %3 px height")
                                .arg(text)
                                .arg(label->width())
                                .arg(label->heightForWidth(label->width()));
        } else if (b->width() < b->sizeHint().width()) {
            problems << QStringLiteral("\"%1\": %2 px wide, needs %3").arg(text).arg(b->width()).arg(b->sizeHint().width());
        }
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

// A learner with cloud files (long names among them, as learners give
// them) and an open exam whose question has a picture.
QByteArray onlineSeed()
{
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const char *name : {"odev1.py", "hafta_3_donguler_ve_listeler_ile_calisma_odevi_son_hali_duzeltilmis.py",
                             "ödev 2 – kaplumbağa ile çokgen çizimi (öğretmenin istediği gibi).py", "sayılar.py",
                             "a.py", "proje_taslak_v2.py", "final.py"})
        files.push_back({{"name", name}, {"content", "print(1)\n"}});
    nlohmann::ordered_json seed = {
        {"learners", {{{"email", "ali@okul.test"}, {"password", "gizli"}, {"fullname", "Ali Veli"}, {"files", files}}}},
        {"exams",
         {{{"id", 3},
           {"name", "Python Temelleri Ara Sınavı (Döngüler)"},
           {"exam_time", 45},
           {"start", -600},
           {"due", 3600},
           {"question",
            {{"id", 11},
             {"question", "<p>Aşağıdaki grafikte görülen sayıları bir döngü ile ekrana yazdıran programı "
                          "yazınız. Her sayı ayrı bir satırda olsun.</p>"},
             {"medias", {{{"file_name", "grafik.png"}, {"data", pngUri(640, 360).toStdString()}}}}}}}}}};
    return QByteArray::fromStdString(seed.dump());
}

// The checks of `checkWindow` for a window that takes no part in the
// window system's placement (a popup, a frameless tool window).
void checkPlainWindow(QWidget *window, const QString &name)
{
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

// KIVRA_TEST_WORKAREA "x,y,width,height": the part of the screen that a
// desktop's panels leave free, announced on the virtual screen's root window
// the way a desktop announces it, before any window is built. The test then
// runs with panels on the screen; without it the whole screen is free.
static void layPanels()
{
    const QString text = qEnvironmentVariable("KIVRA_TEST_WORKAREA");
    if (text.isEmpty())
        return;
    const QStringList n = text.split(QLatin1Char(','));
    QCOMPARE(n.size(), 4);
    const QRect expected(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
    QCOMPARE(QProcess::execute(QStringLiteral("xprop"),
                               {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                                QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                                n.join(QStringLiteral(", "))}),
             0);
    // the toolkit hears of the change from the window system
    QTRY_COMPARE(screenfit::availableArea(), expected);
}

class TestScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    std::unique_ptr<cloudtest::TestHome> home;
    std::unique_ptr<StandInService> service;

    // Signs in through the user panel and its sign-in dialog against the
    // stand-in service, once.
    bool signedIn()
    {
        if (w->loginWindow && w->loginWindow->loginOk)
            return true;
        if (!service) {
            service = std::make_unique<StandInService>(onlineSeed());
            if (!service->start()) {
                qWarning("%s", qPrintable(service->errorText()));
                return false;
            }
        }
        w->UserLoginClick();
        ModalAnswerer boxes(10000);
        boxes.act([](QWidget *widget) {
            auto *d = qobject_cast<Login *>(widget);
            QVERIFY(d);
            d->input_email->setText(QStringLiteral("ali@okul.test"));
            d->input_sifre->setText(QStringLiteral("gizli"));
            d->button->click();
            if (d->isVisible())
                d->reject();
        });
        w->loginWindow->btn_signIn->click();
        if (w->loginWindow->isVisible())
            w->loginWindow->hide();
        return w->loginWindow->loginOk && !w->token.isEmpty();
    }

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
        // the user folder of the cloud windows lives under this home
        home = std::make_unique<cloudtest::TestHome>();
        chatbot_engine::LoadChatbotPairs_Reflection();
        LoadUserMessages();
        Messages::LoadDialogButtons();
        layPanels();
        w = std::make_unique<kivra::MainWindow>();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QVERIFY2(screenName() == QStringLiteral("screen")
                     || screenName().section(QLatin1Char('-'), 0, 0)
                            == QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                 qPrintable(screenName()));
    }
    void cleanupTestCase()
    {
        kivra::MainWindow::setDialogRunner({});
        if (w && w->ExamWindow)
            delete w->ExamWindow.data();
        w.reset();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<examClassic::Frame *>(top) || qobject_cast<examClassic::TimerWindow *>(top))
                delete top;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        service.reset();
        home.reset();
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

    // The chat-bot panel says everything the dialogue database ships
    // without cutting it: every balloon's text wraps inside the panel's
    // message view, which never scrolls sideways, and every group of
    // options shows each label whole. The longest answer and the group with
    // the longest label stay on screen for the screenshot.
    void chatPanelShowsWholeAnswersAndOptions()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        UcChatBotView *panel = w->chatbotview;
        QVERIFY(panel);
        if (!panel->form->isVisible())
            w->closeChatBotView();
        QTest::qWait(50);

        // the robot's notification sound is not played for a screen check
        sound::RecordingPlayer sounds;
        sound::setPlayer(&sounds);
        struct Restore {
            ~Restore() { sound::setPlayer(nullptr); }
        } restore;

        const QList<RobotStep> steps = shippedRobotSteps();
        QVERIFY(steps.size() > 50);
        int longest = 0;
        int widestOptions = -1;
        int longestLabel = 0;
        for (int i = 0; i < steps.size(); ++i) {
            if (steps[i].text.size() > steps[longest].text.size())
                longest = i;
            for (const QString &o : steps[i].options)
                if (o.size() > longestLabel) {
                    longestLabel = o.size();
                    widestOptions = i;
                }
        }
        QVERIFY(widestOptions >= 0);

        // every answer, one after the other, as a long conversation shows them
        QTextBrowser *view = panel->textEdit_message;
        view->clear();
        for (const RobotStep &step : steps)
            view->append(panel->robotBalloonMessage(step.text).value_or(QString()));
        QApplication::processEvents();
        QStringList cut = cutBalloonLines(view);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

        // every group of options the dialogues offer
        for (const RobotStep &step : steps) {
            if (step.options.isEmpty())
                continue;
            panel->AddUserHelpButton(step.options);
            QApplication::processEvents();
            cut = cutOptionButtons(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }

        // the longest answer with the longest labels, as the learner sees them
        view->clear();
        view->append(panel->robotBalloonMessage(steps[longest].text).value_or(QString()));
        panel->AddUserHelpButton(steps[widestOptions].options);
        QTest::qWait(50);
        cut = cutBalloonLines(view) + cutOptionButtons(panel) + cutParts(w.get());
        saveShot(w.get(), QStringLiteral("main-window-chat-longest"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        panel->ErrorButtonsClear(true);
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

    // The upload window, as the cloud upload and the send to the teacher
    // open it for an editor without a file: the learner types a name.
    void uploadWindow()
    {
        QVERIFY(signedIn());
        for (const bool cloud : {true, false}) {
            const QString name = cloud ? QStringLiteral("upload-window") : QStringLiteral("upload-window-teacher");
            w->new_();
            w->textPad->setText(QStringLiteral("print('merhaba')\n"));
            ModalAnswerer boxes(10000);
            bool checked = false;
            boxes.act([&](QWidget *widget) {
                auto *window = qobject_cast<fileUploadWindow *>(widget);
                QVERIFY(window);
                window->inputName->setText(QStringLiteral("ilk_programim_uzun_adli"));
                checkWindow(window, name);
                const QRect area = screenfit::availableArea();
                QCOMPARE(window->frameGeometry().topLeft(),
                         screenfit::centredIn(area, window->frameGeometry().size()));
                // the name field and the button lie whole inside the window's box
                for (QWidget *part : std::initializer_list<QWidget *>{window->name, window->inputName, window->button})
                    QVERIFY2(window->groupBox->rect().contains(part->geometry()), qPrintable(describe(part)));
                checked = true;
                window->reject();
            });
            if (cloud)
                w->sendCloud();
            else
                w->sendTeacher();
            QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
            QVERIFY(checked);
        }
    }

    // The cloud file list with the learner's files, long names included.
    void cloudFileList()
    {
        QVERIFY(signedIn());
        ModalAnswerer boxes(10000);
        bool checked = false;
        boxes.act([&](QWidget *widget) {
            auto *window = qobject_cast<FilesWindow *>(widget);
            QVERIFY(window);
            QCOMPARE(window->list->count(), 7);
            checkWindow(window, QStringLiteral("cloud-files"));
            for (QWidget *part : std::initializer_list<QWidget *>{window->list, window->buttonOpen, window->buttonDel,
                                                                  window->buttonClose})
                QVERIFY2(window->groupBox->rect().contains(part->geometry()), qPrintable(describe(part)));
            checked = true;
            window->reject();
        });
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QVERIFY(checked);
    }

    // An exam as the learner takes it: the badge's popup, the exam window,
    // the start question, the started exam with its question and floating
    // countdown, a picture's zoom window, the finish question and its answer.
    void examWindows()
    {
        QVERIFY(signedIn());
        const QRect area = screenfit::availableArea();
        w->centerOnScreen();
        // the one empty editor an exam needs, as a learner leaves it
        while (w->notebook->count() > 0)
            w->notebook->removeTab(0);
        w->new_();
        w->setExamImage();
        QCOMPARE(w->exCount, 1);

        // whatever fails below, the exam's windows go with the test
        struct ExamCleanup {
            kivra::MainWindow *main;
            ~ExamCleanup()
            {
                if (main->ExamWindow)
                    delete main->ExamWindow.data();
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (qobject_cast<examClassic::Frame *>(top) || qobject_cast<examClassic::TimerWindow *>(top))
                        delete top;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } cleanup{w.get()};
        ModalAnswerer boxes(20000);
        bool popupChecked = false;
        boxes.act([&](QWidget *popup) {
            checkPlainWindow(popup, QStringLiteral("exam-list"));
            popupChecked = true;
            QListWidget *list = w->lw_exams;
            if (list && list->count() > 0)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            popup->close();
        });
        w->exams();
        QVERIFY(popupChecked);
        QPointer<examClassic::ExamWindow> exam = w->ExamWindow;
        QVERIFY(exam);
        checkWindow(exam, QStringLiteral("exam-window"));
        QVERIFY2(exam->startExamBtn->isVisible() && area.contains(QRect(exam->startExamBtn->mapToGlobal(QPoint()),
                                                                         exam->startExamBtn->size())),
                 "the start button is off the screen");

        boxes.act([](QWidget *box) {
            checkWindow(box, QStringLiteral("exam-start-question"));
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
        exam->startExamBtn->click();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QVERIFY(exam->isStarted);
        QVERIFY(QTest::qWaitFor(
            [&] { return exam->textQuestionHtmlView->title() == QStringLiteral("Sınav sorusu"); }, 20000));
        QTest::qWait(300);
        checkWindow(exam, QStringLiteral("exam-question"));

        QVERIFY(exam->timerWindow && exam->timerWindow->isVisible());
        checkPlainWindow(exam->timerWindow, QStringLiteral("exam-timer"));
        // it starts in the top right corner of the available area
        QCOMPARE(exam->timerWindow->frameGeometry().topRight(), area.topRight());
        // the digits stand whole inside their window
        const QLabel *digits = exam->timerWindow->timerWidget->timerLabel;
        QVERIFY(QRect(QPoint(), exam->timerWindow->size())
                    .contains(QRect(digits->mapTo(exam->timerWindow, QPoint()), digits->size())));
        QVERIFY(QFontMetrics(digits->font()).horizontalAdvance(digits->text()) <= digits->contentsRect().width());

        runScript(exam->textQuestionHtmlView->page(), QStringLiteral("document.getElementById('img0').click()"));
        QTRY_COMPARE_WITH_TIMEOUT(examtest::openFrames().size(), 1, 10000);
        examClassic::Frame *zoom = examtest::openFrames().first();
        checkWindow(zoom, QStringLiteral("exam-image-zoom"));
        zoom->m_titleBar->btnClose->click();

        bool finished = false;
        boxes.act([](QWidget *box) {
                 checkWindow(box, QStringLiteral("exam-finish-question"));
                 qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
             })
            .act([&](QWidget *box) {
                checkWindow(box, QStringLiteral("exam-sent"));
                finished = qobject_cast<QMessageBox *>(box)->text().contains(QStringLiteral("başarıyla"));
                box->close();
            });
        exam->sendExamBtn->click();
        QVERIFY(boxes.waitForCount(4, 20000));
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QVERIFY(finished);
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

EXAM_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
