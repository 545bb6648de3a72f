// kivra_imagegen: renders the program's pictures from their SVG drawings.
//
//   kivra_imagegen <manifest> <svg folder> <output folder>
//       Each manifest line reads
//           <dest> <file name> <width>x<height> <drawing.svg> [key=value ...]
//       and writes <output folder>/images/<file name> (dest "icon": the
//       built-in collection) or <output folder>/program/<file name> (dest
//       "program": the folder beside the program) at exactly that pixel size (".png" or ".gif" by the name). "frames=N" makes an animated GIF
//       of N frames, "delay=CS" shows each for CS hundredths of a second; any
//       other key=value replaces "{{key}}" in the drawing, so that one drawing
//       can serve several pictures. In frame i of n, "{{i}}", "{{n}}",
//       "{{angle}}" (360*i/n) and "{{pick:a|b|c}}" (the i-th choice, counted
//       round) are replaced too. A drawing whose shape differs from the
//       picture's is scaled to fit and centred.
//
//   kivra_imagegen --sheet <out.png> <cell size> <background #rrggbb> <images...>
//       Lays the images out on a labelled contact sheet, for looking at them.
#include "gifwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// Filled by the message handler, emptied when render() starts and read when it ends, so there it
// holds the messages of one drawing.
QStringList g_warnings;

// Once installed, it replaces Qt's own output: warnings and worse are kept here instead of being
// printed.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    g_warnings << text;
}

struct Entry {
    // Kept so that generate() can point its errors at the manifest line.
    int line = 0;
    QString dest, name, source;
    int width = 0, height = 0;
    // The delay has no effect on a single frame, for which writeGif() writes 0.
    int frames = 1, delay = 10;
    // Holds the options other than frames and delay; a key given twice keeps its last value.
    QHash<QString, QString> vars;
};

// The order matters. Manifest variables go first, so their values may contain "{{i}}" or a pick,
// and a variable named like a built-in one wins over it. Picks go last, so a choice may hold
// "{{i}}", which is a plain number by then. The variables themselves come in no fixed order, so
// one value should not rely on another.
QString substitute(QString text, const QHash<QString, QString> &vars, int frame, int frames)
{
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it)
        text.replace(QStringLiteral("{{%1}}").arg(it.key()), it.value());
    text.replace(QStringLiteral("{{i}}"), QString::number(frame));
    text.replace(QStringLiteral("{{n}}"), QString::number(frames));
    // Frame 1 of 8 gives 45 and the last gives 315, so a looping turn does not show its first
    // position twice. Ten significant digits keep a fraction such as 51.42857143 short.
    text.replace(QStringLiteral("{{angle}}"), QString::number(360.0 * frame / frames, 'g', 10));
    static const QRegularExpression pick(QStringLiteral("\\{\\{pick:([^}]*)\\}\\}"));
    QString out;
    // Marks the end of the previous match. The output is built separately because the match
    // positions refer to the unchanged text.
    int last = 0;
    auto it = pick.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringList choices = m.captured(1).split(QLatin1Char('|'));
        out += text.midRef(last, m.capturedStart() - last);
        // With a|b|c, frame 4 takes 4 % 3 = 1, which is b. split() returns at least one item, so
        // the divisor is never 0.
        out += choices.at(frame % choices.size());
        last = m.capturedEnd();
    }
    out += text.midRef(last);
    return out;
}

// Returns a null image and sets *error on failure; on success *error is left untouched, which the
// frame loop in generate() relies on.
QImage render(const QByteArray &svg, int w, int h, QString *error)
{
    // Must come before the renderer is built, since parsing the drawing can raise warnings as
    // well.
    g_warnings.clear();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = QStringLiteral("not a valid SVG drawing");
        return QImage();
    }
    // QPainter works best on premultiplied pixels; the result is converted to plain ARGB32 at the
    // end.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QRectF target(0, 0, w, h);
    const QRectF box = renderer.viewBoxF();
    if (box.width() > 0 && box.height() > 0) {
        // The smaller ratio keeps the whole drawing visible. A 100x50 view box in a 64x64 picture
        // gets 0.64, giving 64x32 with 16 pixels left free above and below. An empty view box
        // skips this and fills the picture.
        const double scale = std::min(w / box.width(), h / box.height());
        const QSizeF fitted(box.width() * scale, box.height() * scale);
        target = QRectF(QPointF((w - fitted.width()) / 2, (h - fitted.height()) / 2), fitted);
    }
    {
        // The inner block ends the painter before the image is converted.
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        renderer.render(&p, target);
    }
    if (!g_warnings.isEmpty()) {
        // an unsupported element would silently be missing from the picture
        *error = g_warnings.join(QStringLiteral("; "));
        return QImage();
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Goes on after a bad line, so one run reports the problems of the whole manifest. False means at
// least one was found; the entries are then incomplete and generate() draws nothing.
bool parseManifest(const QString &path, QVector<Entry> *entries)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "kivra_imagegen: cannot read %s\n", qPrintable(path));
        return false;
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression sizeRx(QStringLiteral("^(\\d+)x(\\d+)$"));
    QSet<QString> seen;
    int n = 0;
    bool ok = true;
    while (!f.atEnd()) {
        ++n;
        // Trimming also keeps leading blanks from producing an empty first part in the split.
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(space);
        // Only reports and marks the manifest as failed; the caller still has to skip the line
        // itself.
        auto bad = [&](const char *why) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(path), n, why);
            ok = false;
        };
        if (parts.size() < 4) {
            bad("expected: <dest> <file name> <width>x<height> <drawing.svg> [key=value ...]");
            continue;
        }
        Entry e;
        e.line = n;
        e.dest = parts[0];
        e.name = parts[1];
        const auto size = sizeRx.match(parts[2]);
        e.source = parts[3];
        if (!size.hasMatch()) {
            bad("size must read <width>x<height>");
            continue;
        }
        // toInt() gives 0 for a number too large for an int, so the range check below catches that
        // too.
        e.width = size.captured(1).toInt();
        e.height = size.captured(2).toInt();
        if (e.width < 1 || e.height < 1 || e.width > 8192 || e.height > 8192) {
            bad("size out of range");
            continue;
        }
        if (e.dest != QLatin1String("icon") && e.dest != QLatin1String("program")) {
            bad("dest must be icon or program");
            continue;
        }
        // The test is case-sensitive, and generate() picks the output format by the same suffix.
        if (!e.name.endsWith(QLatin1String(".png")) && !e.name.endsWith(QLatin1String(".gif"))) {
            bad("file name must end in .png or .gif");
            continue;
        }
        // generate() creates only the destination folder itself, none below it.
        if (e.name.contains(QLatin1Char('/'))) {
            bad("file name must not name a folder");
            continue;
        }
        for (int i = 4; i < parts.size(); ++i) {
            const int eq = parts[i].indexOf(QLatin1Char('='));
            // Rejects both a missing "=" and an empty key. Only the first "=" separates, so a=b=c
            // gives key a with value b=c. This continue moves to the next option, not the next
            // line; the entry may still be stored, but the result is already false.
            if (eq <= 0) {
                bad("options read key=value");
                continue;
            }
            const QString key = parts[i].left(eq), value = parts[i].mid(eq + 1);
            if (key == QLatin1String("frames"))
                e.frames = value.toInt();
            else if (key == QLatin1String("delay"))
                e.delay = value.toInt();
            else
                e.vars.insert(key, value);
        }
        // A frames value that is not a number has become 0 and is refused here. This check also
        // guarantees that a PNG entry has exactly one frame.
        if (e.frames < 1 || (e.frames > 1 && !e.name.endsWith(QLatin1String(".gif")))) {
            bad("only a GIF can have several frames");
            continue;
        }
        // The same name may appear once per dest, because the two are written to different
        // folders.
        const QString id = e.dest + QLatin1Char('/') + e.name;
        if (seen.contains(id)) {
            bad("file named twice");
            continue;
        }
        seen.insert(id);
        entries->push_back(e);
    }
    return ok;
}

// A faulty manifest stops the run before any picture is written. After that, a failing entry is
// counted and the next one still runs, so the exit status is 1 if at least one failed.
int generate(const QString &manifest, const QString &svgDir, const QString &outDir)
{
    QVector<Entry> entries;
    if (!parseManifest(manifest, &entries))
        return 1;
    int failures = 0;
    for (const Entry &e : entries) {
        auto fail = [&](const QString &why) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", qPrintable(manifest), e.line, qPrintable(e.name), qPrintable(why));
            ++failures;
        };
        QFile src(QDir(svgDir).filePath(e.source));
        if (!src.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read drawing %1").arg(src.fileName()));
            continue;
        }
        const QString text = QString::fromUtf8(src.readAll());
        QVector<QImage> frames;
        QString error;
        // Stops at the first failing frame. render() may then have added a null image, but the
        // error check after the loop keeps the frames from being written.
        for (int i = 0; i < e.frames && error.isEmpty(); ++i) {
            const QString svg = substitute(text, e.vars, i, e.frames);
            // A placeholder still present has no value, for instance through a misspelt key;
            // failing here keeps it out of the picture.
            const int open = svg.indexOf(QLatin1String("{{"));
            if (open >= 0) {
                error = QStringLiteral("unreplaced %1 in %2").arg(svg.mid(open, svg.indexOf(QLatin1String("}}"), open) + 2 - open), e.source);
                break;
            }
            frames.push_back(render(svg.toUtf8(), e.width, e.height, &error));
        }
        if (!error.isEmpty()) {
            fail(error);
            continue;
        }
        // the collection's files lie in "images" beside its .qrc
        const QString dir = QDir(outDir).filePath(e.dest == QLatin1String("icon") ? QStringLiteral("images") : e.dest);
        QDir().mkpath(dir);
        const QString out = QDir(dir).filePath(e.name);
        // parseManifest() allows several frames only for a GIF and at least one for each entry, so
        // frames[0] exists and is the whole PNG.
        if (e.name.endsWith(QLatin1String(".gif"))) {
            error = writeGif(out, frames, e.delay);
        } else if (!frames[0].save(out, "PNG")) {
            error = QStringLiteral("cannot write %1").arg(out);
        }
        if (!error.isEmpty())
            fail(error);
    }
    return failures ? 1 : 0;
}

int contactSheet(const QString &out, int cell, const QColor &bg, const QStringList &files)
{
    // At least one column, so an empty file list does not divide by zero below.
    const int columns = std::max(1, std::min(int(files.size()), 8));
    // Rounds up: 17 files in 8 columns give (17 + 7) / 8 = 3 rows.
    const int rows = (int(files.size()) + columns - 1) / columns;
    const int label = 16, pad = 8;
    // The extra pad closes the right and bottom edges: three columns of 64 take 3 * 72 + 8 = 224
    // pixels.
    QImage sheet(columns * (cell + pad) + pad, rows * (cell + label + pad) + pad, QImage::Format_ARGB32);
    sheet.fill(QColor(0xd0, 0xd5, 0xda));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < files.size(); ++i) {
        // With cells of 64 and 8 columns, file 9 falls in column 1, row 1, at x = 8 + 72 = 80 and
        // y = 8 + 88 = 96.
        const QRect box(pad + (i % columns) * (cell + pad), pad + (i / columns) * (cell + label + pad), cell, cell);
        p.fillRect(box, bg);
        // A file that cannot be loaded leaves an empty cell with its label, so the gap shows on
        // the sheet.
        const QImage img(files[i]);
        if (!img.isNull()) {
            QSize s = img.size();
            // Images are only ever shrunk; smaller ones appear at their own size, centred.
            if (s.width() > cell || s.height() > cell)
                s.scale(cell, cell, Qt::KeepAspectRatio);
            p.drawImage(QRect(box.center() - QPoint(s.width() / 2, s.height() / 2), s), img);
        }
        p.setPen(Qt::black);
        // QRect::bottom() is the last row inside the box, so + 1 starts the label directly beneath
        // it.
        p.drawText(QRect(box.left(), box.bottom() + 1, cell, label), Qt::AlignCenter,
                   QFileInfo(files[i]).fileName());
    }
    // Painting has to end before the image is saved.
    p.end();
    return sheet.save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // a build tool: never needs a screen
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // start-up notes (such as a missing runtime folder) are no concern of the
    // drawings: only warnings raised while rendering count
    qInstallMessageHandler(collectWarnings);
    // The platform variable and the message handler must be set before this, as the constructor
    // chooses the platform plugin and can already raise messages.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args[1] == QLatin1String("--sheet"))
        return contactSheet(args[2], args[3].toInt(), QColor(args[4]), args.mid(5));
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: kivra_imagegen <manifest> <svg folder> <output folder>\n"
                             "       kivra_imagegen --sheet <out.png> <cell> <#background> <images...>\n");
        // Status 2 marks a wrong call, apart from the 1 returned when the work itself fails.
        return 2;
    }
    return generate(args[1], args[2], args[3]);
}
