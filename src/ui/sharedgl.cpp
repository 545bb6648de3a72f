#include "sharedgl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWebEngineView>
#include <cstdio>
#include <thread>

// Exported by the toolkit's GUI library for the web engine's own use; the
// public side has only the reader, QOpenGLContext::globalShareContext().
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace sharedgl {

namespace {

QOpenGLContext *g_context = nullptr;
bool g_created = false;
// Never destroyed while it may run: a program that ends without taking down
// the application object leaves it to the end of the process.
std::thread *g_warmUp = nullptr;

void endWarmUp()
{
    if (!g_warmUp)
        return;
    g_warmUp->join();
    delete g_warmUp;
    g_warmUp = nullptr;
}

// Runs while the application object goes, while the window system is still
// there to release the context in.
void release()
{
    endWarmUp();
    qt_gl_set_global_share_context(nullptr);
    delete g_context;
    g_context = nullptr;
    g_created = false;
}

} // namespace

void reserve()
{
    if (g_context)
        return;
    g_context = new QOpenGLContext;
    qt_gl_set_global_share_context(g_context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    qAddPostRoutine(release);
}

void prepare()
{
    static bool asked = false;
    if (asked || !g_context || g_created || !QOpenGLContext::supportsThreadedOpenGL())
        return;
    asked = true;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Loading the driver and setting up its screen is most of what making
    // the first context costs; a context made and dropped here does it.
    g_warmUp = new std::thread([screen, format] {
        QOpenGLContext context;
        context.setScreen(screen);
        context.setFormat(format);
        context.create();
    });
}

bool create()
{
    if (!g_context)
        return true;
    endWarmUp();
    if (!g_created) {
        g_created = true;
        // Made before the screens existed: it takes the primary one now.
        g_context->setScreen(QGuiApplication::primaryScreen());
        g_context->setFormat(QSurfaceFormat::defaultFormat());
        if (g_context->create()) {
            // Windows made from now on may hold GL content.
            QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
        } else {
            std::fprintf(stderr, "OpenGL bağlamı oluşturulamadı: web sayfaları gösterilemeyecek\n");
        }
    }
    return g_context->isValid();
}

QOpenGLContext *context()
{
    return g_context;
}

QWebEngineView *newWebView(QWidget *parent)
{
    if (!create())
        return nullptr;
    return new QWebEngineView(parent);
}

QString unavailableText()
{
    return QStringLiteral("Bu sayfa gösterilemiyor: bilgisayarın grafik sürücüsü (OpenGL) başlatılamadı.");
}

QLabel *unavailableNotice(QWidget *parent)
{
    auto *label = new QLabel(unavailableText(), parent);
    label->setObjectName(QStringLiteral("webUnavailableNotice"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumSize(200, 80);
    return label;
}

} // namespace sharedgl
