#include "pictures.h"

#include <QApplication>
#include <QHash>
#include <QSet>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pictures {

namespace {

QImage decodedImage(const QString &path)
{
    // As QPixmap(path) decodes.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// What a label with scaled contents paints of `pm` in a contents rectangle
// of `size` (the label's own scaling).
QPixmap scaledAsLabel(const QPixmap &pm, const QSize &size)
{
    if (pm.isNull() || size.isEmpty() || pm.size() == size)
        return pm;
    return QPixmap::fromImage(pm.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap decoded(const QString &path)
{
    QImage image = decodedImage(path);
    // No copy is left in the pixmap cache.
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

// Pictures decoded ahead on threads of their own.
class Preloader {
public:
    explicit Preloader(const QList<QStringList> &groups)
    {
        for (const QStringList &paths : groups) {
            for (const QString &path : paths)
                m_pending.insert(path);
        }
        for (const QStringList &paths : groups)
            m_threads.emplace_back([this, paths] { decodeAll(paths); });
    }

    ~Preloader()
    {
        for (std::thread &t : m_threads)
            t.join();
    }

    // The decoded picture, once it is there; none for a path never preloaded
    // or already taken.
    bool take(const QString &path, QImage *image)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_pending.contains(path) && !m_done.contains(path))
            return false;
        m_ready.wait(lock, [&] { return m_done.contains(path); });
        *image = m_done.take(path);
        return true;
    }

private:
    void decodeAll(const QStringList &paths)
    {
        for (const QString &path : paths) {
            QImage image = decodedImage(path);
            // The format a pixmap holds, converted here rather than on the
            // thread that builds the windows.
            if (image.hasAlphaChannel() && image.format() == QImage::Format_ARGB32)
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_pending.remove(path);
                m_done.insert(path, image);
            }
            m_ready.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    QSet<QString> m_pending;
    QHash<QString, QImage> m_done;
    std::vector<std::thread> m_threads;
};

std::unique_ptr<Preloader> g_preloader;
QHash<QString, QPixmap> *g_pixmaps = nullptr;

void dropPixmaps()
{
    delete g_pixmaps;
    g_pixmaps = nullptr;
}

// The engine of QIcon(path) reduced to what one picture in the normal mode
// and off state needs, with the full-size picture dropped once scaled.
class ShownIconEngine : public QIconEngine {
public:
    ShownIconEngine(const QString &path, const QSize &fullSize) : m_path(path), m_full(fullSize) {}

    // A window icon's first full-size request (the start page's) is served
    // by `first`, the picture decoded ahead, which is not kept. The window
    // system takes the full size once for every new window, the completion
    // list and each menu's first showing among them, so from then on it is
    // decoded once and kept.
    void serveFirstWith(const QPixmap &first) { m_first = first; }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        // A request in any mode or state falls back on the one picture.
        QSize actual = m_full;
        if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return QPixmap();
        const Key key{actual, mode};
        const auto found = m_shown.constFind(key);
        if (found != m_shown.constEnd())
            return found.value();
        if (!m_first.isNull() && actual == m_full && mode == QIcon::Normal) {
            QPixmap pm = m_first;
            m_first = QPixmap();
            return pm;
        }
        QPixmap pm = normalAt(actual);
        if (mode != QIcon::Normal && !pm.isNull()) {
            // As the toolkit derives the other modes from the normal picture.
            QStyleOption opt(0);
            opt.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull())
                pm = generated;
        }
        remember(key, pm);
        return pm;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && !m_full.isEmpty())
            return {m_full};
        return {};
    }

    QIconEngine *clone() const override { return new ShownIconEngine(*this); }
    QString key() const override { return QStringLiteral("KivraShownIconEngine"); }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = m_full.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

    // Makes the normal picture at each of `sizes` from one decoding.
    void prepare(const QList<QSize> &sizes)
    {
        if (sizes.isEmpty())
            return;
        const QPixmap picture = decoded(m_path);
        for (const QSize &size : sizes) {
            const QSize actual = actualSize(size, QIcon::Normal, QIcon::Off);
            if (actual.isEmpty() || picture.isNull())
                continue;
            remember(Key{actual, QIcon::Normal}, picture.size() == actual ? picture
                                                 : picture.scaled(actual, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
        }
    }

private:
    struct Key {
        QSize size;
        int mode;
        bool operator==(const Key &o) const { return size == o.size && mode == o.mode; }
    };
    friend uint qHash(const Key &k, uint seed)
    {
        return qHash(k.size.width(), seed) ^ qHash(k.size.height()) ^ uint(k.mode);
    }

    QPixmap normalAt(const QSize &actual)
    {
        const auto found = m_shown.constFind(Key{actual, QIcon::Normal});
        if (found != m_shown.constEnd())
            return found.value();
        QPixmap pm = decoded(m_path);
        if (!pm.isNull() && pm.size() != actual)
            pm = pm.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        remember(Key{actual, QIcon::Normal}, pm);
        return pm;
    }

    void remember(const Key &key, const QPixmap &pm)
    {
        // A handful of sizes are shown; a window resized through many sizes
        // must not pile them all up.
        if (m_shown.size() >= 16)
            m_shown.clear();
        m_shown.insert(key, pm);
    }

    QString m_path;
    QSize m_full;
    QPixmap m_first;
    QHash<Key, QPixmap> m_shown;
};

} // namespace

QIcon shownIcon(const QString &path, const QList<QSize> &prepared)
{
    const QSize full = QImageReader(path).size();
    if (full.isEmpty())
        return QIcon();
    auto *engine = new ShownIconEngine(path, full);
    engine->prepare(prepared);
    return QIcon(engine);
}

QPixmap labelPixmap(const QString &path, const QSize &size)
{
    return scaledAsLabel(decoded(path), size);
}

namespace {
QHash<QString, QIcon> *g_windowIcons = nullptr;

// An icon that draws as QIcon(path); the picture decoded ahead, where there
// is one, serves its first use and is not kept.
QIcon iconOf(const QString &path)
{
    QImage image;
    QPixmap first;
    if (g_preloader && g_preloader->take(path, &image) && !image.isNull())
        first = QPixmap::fromImage(std::move(image));
    const QSize full = first.isNull() ? QImageReader(path).size() : first.size();
    if (full.isEmpty())
        return QIcon(path);
    auto *engine = new ShownIconEngine(path, full);
    engine->serveFirstWith(first);
    return QIcon(engine);
}

void dropWindowIcons()
{
    delete g_windowIcons;
    g_windowIcons = nullptr;
}
} // namespace

void preload(const QList<QStringList> &groups)
{
    if (g_preloader)
        return;
    // The toolkit takes the first thread that asks for its thread data as
    // the main thread, and the decoding threads would ask before the
    // application object exists: this thread asks first. The image plugins
    // are looked up here too, so that their loader belongs to this thread.
    QThread::currentThread();
    QImageReader::supportedImageFormats();
    g_preloader = std::make_unique<Preloader>(groups);
}

void endPreload()
{
    g_preloader.reset();
}

QPixmap pixmap(const QString &path)
{
    if (!g_pixmaps) {
        g_pixmaps = new QHash<QString, QPixmap>;
        // The pictures go with the application object, not after it.
        qAddPostRoutine(dropPixmaps);
    }
    auto it = g_pixmaps->constFind(path);
    if (it != g_pixmaps->constEnd())
        return it.value();
    QImage image;
    QPixmap pm;
    if (g_preloader && g_preloader->take(path, &image))
        pm = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    else
        pm = QPixmap(path);
    g_pixmaps->insert(path, pm);
    return pm;
}

void keepShownSizes(QWidget *window)
{
    if (!window)
        return;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->hasScaledContents() || label->devicePixelRatioF() != 1.0)
            continue;
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        const QSize size = label->contentsRect().size();
        if (shown.isNull() || size.isEmpty() || shown.size() == size)
            continue;
        label->setPixmap(scaledAsLabel(shown, size));
    }
}

void releaseShared()
{
    if (g_pixmaps)
        g_pixmaps->clear();
}

QIcon windowIcon(const QString &path)
{
    if (!g_windowIcons) {
        g_windowIcons = new QHash<QString, QIcon>;
        // The pictures go with the application object, not after it.
        qAddPostRoutine(dropWindowIcons);
    }
    auto it = g_windowIcons->find(path);
    if (it == g_windowIcons->end())
        it = g_windowIcons->insert(path, iconOf(path));
    return it.value();
}

} // namespace pictures
