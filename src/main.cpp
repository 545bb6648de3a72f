// The program entry: the start-up order from the load-time effects to the
// event loop. Any failure of a start-up step ends the start with its text on
// standard error and exit status 1.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbotview.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/DetectOs/detectos.h"
#include "Components/ExamProcesses/examwindow.h"
#include "Components/SplashScreen/splashscreen.h"
#include "Components/StartPage/startpage.h"
#include "chatlog.h"
#include "configuration.h"
#include "kivra.h"
#include "resources.h"
#include "runthread.h"
#include "ui/memoryrelease.h"
#include "ui/pictures.h"
#include "ui/screenfit.h"
#include "ui/sharedgl.h"


#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

// Every toolkit message is dropped for the rest of the run; a fatal one
// still ends the process.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

void suppress_qt_warnings()
{
    qputenv("QT_DEVICE_PIXEL_RATIO", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    qputenv("QT_SCREEN_SCALE_FACTORS", "1");
    qputenv("QT_SCALE_FACTOR", "1");
}

// The web engine refuses to run its sandbox for the root user and then ends
// the whole process at the first web view, unsaved tabs and all. Run as root
// (a container, a lab machine's administrator) without a sandbox setting of
// its own, the program switches the sandbox off through the engine's own
// variable, before the application object, and says so once.
void allowWebViewsAsRoot(int argc, char **argv)
{
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-sandbox") == 0)
            return;
    if (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--no-sandbox"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::fprintf(stderr, "%s\n",
                 "Program yönetici (root) olarak çalışıyor: web sayfalarının korumalı alanı (sandbox) kapatıldı.");
    std::fflush(stderr);
}

// The dialogue tables of the chat-bot, in this order: the responder's pairs
// and reflections, the panel's canned texts, the option buttons.
void loadChatbotData()
{
    chatbot_engine::LoadChatbotPairs_Reflection();
    LoadUserMessages(); // a failure here ends the start
    Messages::LoadDialogButtons();
}

QString readStyleSheet(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("stil dosyası okunamadı: " + path + ": " + f.errorString()).toStdString());
    return QString::fromUtf8(f.readAll());
}

// Builds the main window behind the start page: once the start page has
// been painted, or sooner when input arrives first, so that whatever the
// learner does on the start page finds the window complete. A failure ends
// the program with status 1 and its text on standard error, as a failure of
// any other start-up step does; input that comes after it reaches nothing.
class MainWindowBuilder : public QObject {
public:
    MainWindowBuilder(kivra::MainWindow *window, QWidget *startPage, QWidget *splash)
        : m_window(window), m_startPage(startPage), m_splash(splash)
    {
        qApp->installEventFilter(this);
        // Should no paint come (a start page kept hidden), soon all the same.
        QTimer::singleShot(1000, this, [this] { buildNow(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (!m_scheduled && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_startPage) {
                m_scheduled = true;
                QTimer::singleShot(0, this, [this] {
                    // Painted, so laid out for good: the first windows keep
                    // their pictures at the size they show them.
                    pictures::keepShownSizes(m_startPage);
                    pictures::keepShownSizes(m_splash);
                    pictures::releaseShared();
                    buildNow();
                });
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            buildNow();
            return m_failed;
        default:
            return false;
        }
    }

private:
    void buildNow()
    {
        if (m_done)
            return;
        m_done = true;
        try {
            m_window->build();
            qApp->removeEventFilter(this);
            // What the build freed goes back to the system.
            memoryrelease::releaseNow();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            m_failed = true;
            QCoreApplication::exit(1);
        }
    }

    kivra::MainWindow *m_window;
    QWidget *m_startPage;
    QWidget *m_splash;
    bool m_scheduled = false;
    bool m_done = false;
    bool m_failed = false;
};

int start(int &argc, char **argv)
{
    chatlog::setup(); // "Log/chat.log": without the folder the start ends here
    kivraInitResources();
    // The pictures of the splash and the start page, decoded meanwhile.
    pictures::preload({{QStringLiteral(":/icon/images/headerLogo1.png")},
                       {QStringLiteral(":/icon/images/startLogo.png"), QStringLiteral(":/icon/images/help.png"),
                        QStringLiteral(":/icon/images/empty_recent.png"), QStringLiteral(":/icon/images/pythonstart.png"),
                        QStringLiteral(":/icon/images/addfile.png"), QStringLiteral(":/icon/images/openfile.png"),
                        QStringLiteral(":/icon/images/skip.png")}});
    // Done with, however the start ends, before the toolkit's own globals go.
    const auto endPreload = qScopeGuard([] { pictures::endPreload(); });
    qInstallMessageHandler(quietMessages);

    // A settings file that cannot be read is set aside before the first
    // settings object exists.
    detectos::rescueUnreadableSettings();
    Configuration c;
    detectos().writeIni();
    suppress_qt_warnings();
    loadChatbotData();

    // The web views' shared GL context is made with the first web view.
    sharedgl::reserve();
    examClassic::registerQuestionScheme();
    allowWebViewsAsRoot(argc, argv);
    QApplication app(argc, argv);
    app.setStyleSheet(readStyleSheet(c.getHomeDir() + QStringLiteral("qssfiles/style.qss")));
    // No window may start where the learner cannot reach it, on any screen.
    screenfit::installGuard();
    memoryrelease::install();

    auto splashscreen = std::make_unique<UcSplashScreen>();
    splashscreen->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splashscreen->show();
    UcSplashScreen *splash = splashscreen.get();
    QTimer::singleShot(2000, splash, [splash] { splash->closeScreen(); });

    // The windows go before the application object does. The start page
    // needs nothing of the main window until the learner leaves it, unless
    // it is to open a file named on the command line at once.
    auto main = std::make_unique<kivra::MainWindow>(kivra::MainWindow::BuildLater{});
    if (QCoreApplication::arguments().size() >= 2)
        main->build();

    auto *translator = new QTranslator(&app);
    const QString locale = QLocale::system().name();
    const QString path = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    translator->load(QStringLiteral("qtbase_%1").arg(locale), path);
    app.installTranslator(translator);

    // The start page comes first and shows the main window when the learner
    // leaves it; it lives for the whole run.
    StartPage startPage(main.get());
    MainWindowBuilder builder(main.get(), &startPage, splash);

    const int status = app.exec();
    RunThread::waitForAll();
    main.reset();
    splashscreen.reset();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return start(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "başlatma hatası\n");
        return 1;
    }
}
