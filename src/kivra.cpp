#include "kivra.h"

#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/error_outputs_to_db.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/ExamProcesses/examwindow.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/LoginProcesses/userlabel.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "Components/TopMenu/tabmenu.h"
#include "Components/TopMenu/toolbar.h"
#include "codeview.h"
#include "tabwidget.h"
#include "textrules.h"

#include "Components/StartPage/recentmanager.h"
#include "ui/pictures.h"
#include "ui/screenfit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QRegion>
#include <QSpacerItem>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

namespace kivra {

// ================================================================ HoverButton

HoverButton::HoverButton(QWidget *parent) : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("QToolButton{border-image: url(\":/icon/images/run_i.png\")}"));
    setFixedWidth(55);
    setFixedHeight(55);
    setCursor(Qt::PointingHandCursor);
}

void HoverButton::resizeEvent(QResizeEvent *event)
{
    // Only the circle is drawn and takes clicks.
    setMask(QRegion(rect(), QRegion::Ellipse));
    QToolButton::resizeEvent(event);
}

// ================================================================== UcLMMenus

UcLMMenus::UcLMMenus(MainWindow *main_, QWidget *parent) : leftmenu::UcLMMenus(parent), main(main_) {}

void UcLMMenus::MenuActionClick(const QString &jsonFile, int index, bool clean)
{
    leftmenu::UcLMMenus::MenuActionClick(jsonFile, index, clean);
    QToolButton *button = toolButtons.value(index);
    QString text = button ? button->text() : QString();
    text.remove(QLatin1Char('\n'));
    logfunc(QStringLiteral("Solmenü_Tıkla: ") + text, QString(""), "", main);
}

// ==================================================================== QAction

QAction::QAction(MainWindow *a_, const QString &b, QObject *parent) : ::QAction(b, parent), a(a_)
{
    connect(this, &::QAction::triggered, this, [this] { log_action(); });
}

QAction::QAction(MainWindow *a_, const QIcon &icon, const QString &b, QObject *parent)
    : ::QAction(icon, b, parent), a(a_)
{
    connect(this, &::QAction::triggered, this, [this] { log_action(); });
}

void QAction::log_action(const QString &)
{
    const QString t = text();
    if (t == QStringLiteral("Aç"))
        return;
    logfunc(QStringLiteral("Eylem: ") + t, QString(""), "", a);
}

// ================================================================= CodeEditor

CodeEditor::CodeEditor(QWidget *parent_, writeLog *logAndInd_, UcLMMenus *menus_)
    : codeeditor::CodeEditor(parent_), logAndInd(logAndInd_), menus(menus_)
{
    parent = qobject_cast<MainWindow *>(QObject::parent());
}

QString CodeEditor::keyName(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QString name;
    switch (key) {
    case Qt::Key_Tab: name = QStringLiteral("TAB"); break;
    case Qt::Key_Enter:
    case Qt::Key_Return: name = QStringLiteral("ENTER"); break;
    case Qt::Key_Space: name = QStringLiteral("SPC"); break;
    case Qt::Key_Home: name = QStringLiteral("HOME"); break;
    case Qt::Key_Insert: name = QStringLiteral("INSERT"); break;
    case Qt::Key_End: name = QStringLiteral("END"); break;
    case Qt::Key_Delete: name = QStringLiteral("DELETE"); break;
    case Qt::Key_Control: name = QStringLiteral("CTRL"); break;
    case Qt::Key_Up: name = QStringLiteral("UP"); break;
    case Qt::Key_Down: name = QStringLiteral("DOWN"); break;
    case Qt::Key_Left: name = QStringLiteral("LEFT"); break;
    case Qt::Key_Right: name = QStringLiteral("RIGHT"); break;
    case Qt::Key_Escape: name = QStringLiteral("ESC"); break;
    case Qt::Key_Backspace: name = QStringLiteral("BCKSPC"); break;
    default: name = text; break;
    }
    // Control, Alt and Meta alone or together name the combination; Shift
    // or the keypad keep the plain name.
    const int mask = int(Qt::CTRL) | int(Qt::ALT) | int(Qt::META);
    const int m = int(modifiers);
    if (m != 0 && (m & ~mask) == 0 && key > 0 && key != Qt::Key_Shift && key != Qt::Key_Alt
        && key != Qt::Key_Control && key != Qt::Key_Meta)
        name = QKeySequence(m + key).toString();
    return name;
}

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    const QPair<int, int> prev(line, index);
    codeeditor::CodeEditor::keyPressEvent(event);
    getCursorPosition(&line, &index);
    const QPair<int, int> now(line, index);
    if (logAndInd)
        logAndInd->clearIndıcator(this);
    const int key = event->key();
    if (logAndInd
        && (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Delete || key == Qt::Key_Backspace))
        logAndInd->updateLines(this, prev, now);
    const QString name = keyName(key, event->modifiers(), event->text());
    if (name.contains(QLatin1String("Ctrl")) || name.contains(QLatin1String("CTRL")) || key == Qt::Key_F10) {
        if (parent && parent->tab_widget)
            parent->tab_widget->KivraTabs->setCurrentIndex(0);
        if (key == Qt::Key_F10 && parent)
            parent->interpreter();
    }
    if (name == QLatin1String("Ctrl+V"))
        logfunc(QStringLiteral("Yapıştır: ") + QApplication::clipboard()->text(), QString(""), "", parent);
    else if (key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Control && key != Qt::Key_Meta)
        logfunc(QStringLiteral("Basılan Tuş: ") + name, QString(""), "", parent);
}

void CodeEditor::paste()
{
    codeeditor::CodeEditor::paste();
    logfunc(QStringLiteral("Yapıştır: ") + QApplication::clipboard()->text(), QString(""), "", parent);
}

void CodeEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        // Before any help category was chosen there is no new-page rule.
        if (menus && menus->forceNewPage.value_or(false) && text().length() > 0) {
            newPageWarningShow();
            event->ignore();
        } else {
            event->acceptProposedAction();
        }
    } else {
        event->ignore();
    }
}

void CodeEditor::dropEvent(QDropEvent *event)
{
    codeeditor::CodeEditor::dropEvent(event);
    const QString action = QStringLiteral("Sürükle: ") + event->mimeData()->text();
    move_cursor_to_end();
    logfunc(action, QString(""), "", parent);
}

void CodeEditor::move_cursor_to_end()
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    setCursorPosition(line, index);
    ensureCursorVisible();
    ensureLineVisible(line);
}

void CodeEditor::messenger(const QString &string)
{
    logfunc(string, QString(""), "", parent);
}

void CodeEditor::newPageWarningShow()
{
    delete warningMes.data();
    auto *box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    warningMes = box;
    box->setWindowFlags(box->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("Sürüklemek istediğiniz sayfada yazılmış kodlar var. Bu kod örneğini çalıştırmak "
                                "için <b> yeni bir sayfa</b> oluşturup o sayfaya <b>sürükleyebilirsiniz.</b>"));
    QString family = QStringLiteral("Segoe UI");
    try {
        family = c.getEditorFont();
    } catch (const SettingsError &) {
    }
    box->setFont(QFont(family, historyMenuFontSizeOr(10) + 6));
    // A missing style sheet gives an unstyled box, never a failure.
    QFile qss(Configuration::getHomeDir() + QStringLiteral("qssfiles/qmessagebox.qss"));
    if (qss.open(QIODevice::ReadOnly | QIODevice::Text))
        box->setStyleSheet(QString::fromUtf8(qss.readAll()));
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box->setWindowTitle(QStringLiteral("Uyarı"));
    box->show();
}

// ================================================================= MainWindow

MainWindow::MainWindow() : MainWindow(BuildLater{})
{
    build();
}

MainWindow::MainWindow(BuildLater) : QMainWindow(nullptr) {}

void MainWindow::build()
{
    if (m_built)
        return;
    m_built = true;
    token = QString();
    ExamWindow = nullptr;
    openExam = QString();
    examList = nlohmann::ordered_json::array();
    exCount = 0;
    falseDataBase = QStringLiteral("");
    activeErrorCount = 0;
    previousErrorCount = 0;
    btnRun = new HoverButton(this);
    loginWindow = nullptr;
    c = std::make_unique<Configuration>();
    setWindowIcon(pictures::windowIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    QDir::setCurrent(QDir::homePath());
    log = initialize_log();
    main_pointer = this;
    initUI(this);
    centerOnScreen();
    m_rm = std::make_shared<RecentManager>();
    rm = m_rm.get();
    loginWindow = new LoginWindow(this, lbl_img_user);
    loginWindow->readToken();
    setExamImage();
    time_left_int = DURATION_INT;
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MainWindow::timerTimeout);
    timer->start(1000);
}

MainWindow::~MainWindow()
{
    // Nothing may reach this window while its parts go: the tabs stop
    // reporting, and the editors (this window's children) forget it.
    if (notebook)
        QObject::disconnect(notebook, nullptr, nullptr, nullptr);
    for (codeeditor::CodeEditor *editor : findChildren<codeeditor::CodeEditor *>())
        editor->mainWindow = nullptr;
    if (main_pointer == this)
        main_pointer = nullptr;
}

void MainWindow::initUI(MainWindow *w)
{
    // Header: logo, ribbon, run button, exam badge and user icon over the
    // green strip.
    header = new QMenuBar(nullptr);
    header->setFixedHeight(120);
    header->setStyleSheet(QStringLiteral("QMenuBar {background-color: #394b58;}"
                                         "QMenuBar::item {background-color: #394b58;}"
                                         "QMenu {icon-size: 80px;}"
                                         "QMenu::item {background: transparent;}"));
    header->setObjectName(QStringLiteral("header"));
    w->setMenuBar(header);

    // Made where it gets its owner: a settings read that throws before
    // this point leaves nothing behind.
    hBoxLayout = new QHBoxLayout;
    hBoxLayout->setObjectName(QStringLiteral("hBoxLayout"));
    vBoxLayout = new QVBoxLayout(header);
    vBoxLayout->addLayout(hBoxLayout);

    lbl_img_logo = new QLabel(header);
    lbl_img_logo->setMaximumSize(100, 95);
    lbl_img_logo->setMinimumSize(100, 95);
    lbl_img_logo->setFixedWidth(85);
    lbl_img_logo->setContentsMargins(10, 10, 0, 0);
    lbl_img_logo->setScaledContents(true);
    // The label's size is fixed: the logo is kept at the size it shows.
    lbl_img_logo->ensurePolished();
    lbl_img_logo->resize(lbl_img_logo->minimumSize());
    lbl_img_logo->setPixmap(
        pictures::labelPixmap(QStringLiteral(":/icon/images/headerLogo1.png"), lbl_img_logo->contentsRect().size()));
    lbl_img_logo->installEventFilter(this);
    lbl_img_logo->setCursor(Qt::PointingHandCursor);
    hBoxLayout->addWidget(lbl_img_logo);

    hBoxLayout->addItem(new QSpacerItem(13, 40, QSizePolicy::Fixed, QSizePolicy::Expanding));

    tab_widget = new TabMenu(w);
    tab_widget->setMinimumWidth(935);
    tab_widget->setFixedHeight(125);
    hBoxLayout->addWidget(tab_widget);

    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnRun->setToolTip(QStringLiteral("Çalıştır"));
    btnRun->setShortcut(QKeySequence(QStringLiteral("F12")));
    connect(btnRun, &QToolButton::clicked, this, [this] { run(); });
    hBoxLayout->addWidget(btnRun);

    lbl_exam = new UserLabel(nullptr);
    lbl_exam_text = new QLabel(lbl_exam);
    lbl_exam_text->setGeometry(25, 0, 25, 20);
    lbl_exam_text->setAlignment(Qt::AlignCenter);
    lbl_exam->setPixmap(QPixmap(QStringLiteral(":/icon/images/exam.png")));
    examImage = QStringLiteral(":/icon/images/exam.png");
    lbl_exam->setStyleSheet(QStringLiteral("QLabel{background-color:transparent; font-size: 20px; color:#ffffff;}"
                                           "QToolTip { background-color: white;color: black;border: black solid 1px}"));
    lbl_exam->setToolTip(QStringLiteral("Sınavlarınız"));
    lbl_exam->setMaximumSize(55, 55);
    lbl_exam->setMinimumSize(55, 55);
    lbl_exam->setScaledContents(true);
    lbl_exam->setCursor(Qt::PointingHandCursor);
    hBoxLayout->addWidget(lbl_exam);
    hBoxLayout->setContentsMargins(0, 0, 10, 0);
    connect(lbl_exam, &UserLabel::clicked, this, [this] { exams(); });

    lbl_img_user = new UserLabel(header);
    lbl_img_user->setMaximumSize(55, 55);
    lbl_img_user->setMinimumSize(55, 55);
    lbl_img_user->setPixmap(QPixmap(QStringLiteral(":/icon/images/user.png")));
    lbl_img_user->setScaledContents(true);
    lbl_img_user->setToolTip(QStringLiteral("Kullanıcı Girişi"));
    lbl_img_user->setCursor(Qt::PointingHandCursor);
    hBoxLayout->addWidget(lbl_img_user);
    hBoxLayout->setContentsMargins(0, 0, 10, 0);
    connect(lbl_img_user, &UserLabel::clicked, this, [this] { UserLoginClick(); });

    hBoxLayout2 = new QHBoxLayout;
    hBoxLayout2->setObjectName(QStringLiteral("hBoxLayout2"));
    auto *strip = new QLabel;
    strip->setStyleSheet(QStringLiteral("background-color:#acd33b;"));
    hBoxLayout2->addWidget(strip);
    hBoxLayout2->setContentsMargins(0, 0, 0, 0);
    vBoxLayout->addLayout(hBoxLayout2);
    vBoxLayout->setContentsMargins(0, 0, 0, 0);

    // 1600 x 900 where the screen has room for it, else the screen's
    // available area, but never below the smallest size the header fits in.
    w->setMinimumSize(1200, 700);
    w->resize(screenfit::fittedSize(QSize(1600, 900), QSize(1200, 700), screenfit::availableArea())
                  .expandedTo(QSize(1200, 700)));
    w->setWindowTitle(QStringLiteral("KiVra Kod Editörü"));

    // Central area: left menu, editor tabs over the error console, robot
    // strip, chat-bot panel.
    splitter = new QSplitter(Qt::Horizontal);
    splitter->setStyleSheet(QStringLiteral("QSplitter::handle{width: 0px; height: 0px; border:none}"));
    splitterV = new QSplitter(Qt::Vertical);

    notebook = new tabwidget::TabWidget(w);
    m_codeView = std::make_unique<CodeView>(w, notebook);
    codeView = m_codeView.get();

    menus = new UcLMMenus(w, notebook);
    menus->solGenislik(menus);

    chatbotview = new UcChatBotView(w);
    chatbotview->setFixedWidth(335);

    notebook->newTab(nullptr, codeView);
    connect(notebook, &QTabWidget::currentChanged, this, [this](int) { tabChanged(); });
    // Stored errors go with the tab once it is really gone.
    connect(notebook, &tabwidget::TabWidget::tabRemoved, this, &MainWindow::tabClosed);

    textPad = notebook->getCurrentTextPad();

    errorConsole = new errorconsole::ErrorConsole;
    splitterV->addWidget(notebook);
    splitterV->addWidget(errorConsole);
    splitterV->setStyleSheet(QStringLiteral("border:none"));
    splitterV->handle(1)->setEnabled(false);
    splitterV->setSizes({0, 0});
    connect(splitterV, &QSplitter::splitterMoved, this, &MainWindow::errorMoved);

    label_robot = new QLabel;
    label_robot->setObjectName(QStringLiteral("LabelFold"));
    label_robot->installEventFilter(this);
    chatbotview->form->hide();
    const QPixmap robot(QStringLiteral(":/icon/images/robot-rotate.png"));
    if (!robot.isNull())
        label_robot->setPixmap(robot.scaled(robot.width() / 3, robot.height() / 3));
    label_robot->setAlignment(Qt::AlignTop);

    splitter->addWidget(menus);
    splitter->addWidget(splitterV);
    splitter->addWidget(label_robot);
    splitter->addWidget(chatbotview);
    splitter->handle(1)->setEnabled(false);
    splitter->handle(2)->setEnabled(false);
    splitter->setStretchFactor(1, 10);
    w->setCentralWidget(splitter);

    QString home = Configuration::getHomeDir();
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    m_logAndInd = std::make_unique<writeLog>(home, errorConsole, splitterV);
    logAndInd = m_logAndInd.get();
    connect(logAndInd->closeButton, &QPushButton::pressed, this, &MainWindow::closeErrorConsole);
    logAndInd->errorgridlog = [this](const nlohmann::ordered_json &report) { errorgridlog(report); };

    toolbar = new toolbar::ToolBar(w, tab_widget);
    changeToolbarButtonActive(false);

    statusBar = new QStatusBar;
    statusBar->setMinimumHeight(30);
    statusBar->setObjectName(QStringLiteral("mainStatusBar"));
    w->setStatusBar(statusBar);

    m_errorToDb = std::make_unique<error_outputs_to_db>();
    errorToDb = m_errorToDb.get();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbl_img_logo && event->type() == QEvent::MouseButtonRelease) {
        LogoClick();
        return true;
    }
    if (watched == label_robot && event->type() == QEvent::MouseButtonPress) {
        closeChatBotView(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------- what editors ask of it

QTabWidget *MainWindow::hostNotebook()
{
    return notebook;
}

QStatusBar *MainWindow::hostStatusBar()
{
    return statusBar;
}

QWidget *MainWindow::hostWindow()
{
    return this;
}

void MainWindow::hostRefresh(QWidget *editor)
{
    // Only the editor of an open tab can become the current one: the editor
    // of a closed tab lives on, and must not come back through its focus.
    if (!notebook || notebook->indexOf(editor) < 0)
        return;
    try {
        refresh(qobject_cast<CodeEditor *>(editor));
    } catch (const std::exception &e) {
        std::printf("refresh: %s\n", e.what());
        std::fflush(stdout);
    }
}

void MainWindow::hostCodeViewUpdate(QsciScintilla *editor)
{
    if (codeView)
        codeView->followEditor(editor);
}

void MainWindow::hostOnCode()
{
    if (codeView)
        codeView->onCode();
}

// -------------------------------------------------------------- exam badge

void MainWindow::timerTimeout()
{
    time_left_int -= 1;
    if (time_left_int == 0) {
        // The countdown starts anew first, so a refresh that fails never
        // stops the later ones.
        time_left_int = DURATION_INT;
        // Nobody asked for this one: the window keeps answering meanwhile.
        refreshExamBadgeInBackground();
    }
}

void MainWindow::setExamImage()
{
    try {
        fetchExams();
    } catch (const std::exception &e) {
        std::printf("error exam badge: %s\n", e.what());
        std::fflush(stdout);
        return;
    }
    showExamBadge();
}

QDateTime MainWindow::readExamTime(const QString &text)
{
    if (text.size() < 12)
        return QDateTime();
    auto number = [](const QString &piece, bool *ok) { return piece.trimmed().toInt(ok); };
    const QStringList date = text.left(10).split(QLatin1Char('-'));
    const QStringList time = text.mid(11).split(QLatin1Char(':'));
    if (date.size() != 3 || time.isEmpty() || time.size() > 3)
        return QDateTime();
    int d[3], t[3] = {0, 0, 0};
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i)
        d[i] = number(date.at(i), &ok);
    for (int i = 0; i < time.size() && ok; ++i)
        t[i] = number(time.at(i), &ok);
    if (!ok)
        return QDateTime();
    const QDate day(d[0], d[1], d[2]);
    const QTime clock(t[0], t[1], t[2]);
    if (!day.isValid() || !clock.isValid())
        return QDateTime();
    return QDateTime(day, clock, Qt::LocalTime);
}

int MainWindow::countOpenExams(const nlohmann::ordered_json &exams, const std::function<QDateTime()> &now)
{
    int count = 0;
    if (!exams.is_array())
        return 0;
    auto textOf = [](const nlohmann::ordered_json &r, const char *key) {
        const auto it = r.find(key);
        return it != r.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    for (const auto &record : exams) {
        // A record that lacks a field or whose dates do not read is not open.
        if (!record.is_object() || !record.contains("started_at") || !record["started_at"].is_null())
            continue;
        const QDateTime start = readExamTime(textOf(record, "start_date"));
        const QDateTime stop = readExamTime(textOf(record, "due_date"));
        if (!start.isValid() || !stop.isValid())
            continue;
        if (start < now() && stop > now())
            ++count;
    }
    return count;
}

int MainWindow::getCount()
{
    return countOpenExams(examList, [] { return QDateTime::currentDateTime(); });
}

void MainWindow::UserLoginClick(const QString &i)
{
    if (!i.isEmpty() && i == QStringLiteral("Hayır"))
        return;
    if (!loginWindow)
        loginWindow = new LoginWindow(this, lbl_img_user);
    // Real division, cut towards zero: with the 55-pixel icon the popup's
    // right edge meets the window's right edge.
    const double iconWidth = lbl_img_user->width();
    const double wx = QWidget::x();
    const double px = iconWidth > 0 ? wx + iconWidth * (width() / iconWidth) - loginWindow->width()
                                    : wx + width() - loginWindow->width();
    const int py = QWidget::y() + lbl_img_user->height() * 2;
    loginWindow->move(int(std::trunc(px)), py);
    loginWindow->show();
}

// ------------------------------------------------------------ small slots

void MainWindow::LogoClick()
{
    showHelp();
}

void MainWindow::closeChatBotView(QMouseEvent *)
{
    const bool isVisible = chatbotview->closeForm();
    if (isVisible)
        label_robot->hide();
    else
        label_robot->show();
}

void MainWindow::changeToolbarButtonActive(bool activeState)
{
    if (toolbar)
        toolbar->changeToolbarButtonActive(activeState);
    btnRun->setEnabled(activeState);
}

void MainWindow::errorMoved(int, int)
{
    const QList<int> sizes = splitterV->sizes();
    if (sizes.size() > 1 && sizes.at(1) == 0)
        logAndInd->clearIndıcator(textPad);
}

void MainWindow::tabChanged()
{
    if (logAndInd)
        logAndInd->newErrorConsole(textPad);
}

void MainWindow::tabClosed(CodeEditor *closed)
{
    if (logAndInd && closed)
        logAndInd->removeError(closed);
    // With no tab left nothing selects another tab's errors: the list would
    // go on showing the closed file's rows, so it is emptied and closed.
    if (logAndInd && notebook && notebook->count() == 0)
        logAndInd->closePressed(closed);
}

void MainWindow::closeErrorConsole()
{
    logAndInd->closePressed(textPad);
}

void MainWindow::close()
{
    notebook->closeTab(notebook->currentIndex());
}

void MainWindow::undo()
{
    if (textPad)
        textPad->undo();
}

void MainWindow::redo()
{
    if (textPad)
        textPad->redo();
}

void MainWindow::zoomIn()
{
    if (textPad)
        textPad->zoomIn();
}

void MainWindow::zoomOut()
{
    if (textPad)
        textPad->zoomOut();
}

void MainWindow::removeItemClick()
{
    // Refilled also after a failed removal: the popup then shows what the
    // file holds now rather than a row that may no longer be there.
    if (rm)
        rm->removeItem(removeItemPath);
    loadRecents();
}

} // namespace kivra
