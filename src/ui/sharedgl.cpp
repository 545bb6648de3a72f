#include "sharedgl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Exported by the toolkit's GUI library for the web engine's own use; the
// public side has only the reader, QOpenGLContext::globalShareContext().
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace sharedgl {

namespace {

QOpenGLContext *g_context = nullptr;
bool g_created = false;

// Runs while the application object goes, while the window system is still
// there to release the context in.
void release()
{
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

bool create()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    if (!g_context)
        return false;
    if (!g_created) {
        g_created = true;
        // Made before the screens existed: it takes the primary one now.
        g_context->setScreen(QGuiApplication::primaryScreen());
        g_context->setFormat(QSurfaceFormat::defaultFormat());
        g_context->create();
    }
    return g_context->isValid();
}

QOpenGLContext *context()
{
    return g_context;
}

} // namespace sharedgl
