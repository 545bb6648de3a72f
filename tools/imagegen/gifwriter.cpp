/*
 * Reduces a set of equally sized images to one shared palette and writes them through giflib. The
 * pixels that will be visible are counted over all frames, the distinct colours are cut into
 * boxes, and the mean of each box becomes a palette entry. A table from exact colour to palette
 * index then lets the writing loop map pixels without searching. The index just past the palette
 * stands for transparency, so palette size, colour map size and transparent index depend on each
 * other. Once the file is open, a failing step must give back both the file handle and the colour
 * map.
 */
#include "gifwriter.h"

#include <gif_lib.h>

#include <QFile>
#include <QHash>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

struct Colour {
    quint32 rgb; // 0xRRGGBB
    quint64 count;
    // Channel 0 is red, 1 green and 2 blue: for c = 1 the shift is 8, so 0x102030 gives 0x20.
    int channel(int c) const { return (rgb >> (16 - 8 * c)) & 0xff; }
};

struct Box {
    // The range is half-open. Boxes never overlap, so sorting the colours inside one box leaves
    // the others valid.
    int begin, end; // range in the colour vector
    int widest = 0;
    int range = 0;
    quint64 weight = 0;
    double spread = 0; // weighted squared distance of the colours from their mean
};

// Fills the derived fields from begin and end. The box must hold at least one colour, because the
// spread divides by the weight.
void measure(Box &box, const std::vector<Colour> &colours)
{
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    box.weight = 0;
    for (int i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], colours[i].channel(c));
            hi[c] = std::max(hi[c], colours[i].channel(c));
        }
        box.weight += colours[i].count;
    }
    // Starting at -1 lets channel 0 register even when its range is 0; the strict comparison
    // leaves ties to the earlier channel.
    box.range = -1;
    for (int c = 0; c < 3; ++c) {
        if (hi[c] - lo[c] > box.range) {
            box.range = hi[c] - lo[c];
            box.widest = c;
        }
    }
    double sum[3] = {0, 0, 0}, sq[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c) {
            const double v = colours[i].channel(c), n = double(colours[i].count);
            sum[c] += v * n;
            sq[c] += v * v * n;
        }
    // Uses sum(v²) - sum(v)²/n per channel, which needs no second pass for the mean. Two colours
    // with red 10 and 20, seen once each, give 500 - 900/2 = 50, the same as 25 + 25 around the
    // mean of 15.
    box.spread = 0;
    for (int c = 0; c < 3; ++c)
        box.spread += sq[c] - sum[c] * sum[c] / double(box.weight);
}

// Median cut over the distinct colours, each weighted by how often it occurs.
std::vector<quint32> buildPalette(std::vector<Colour> colours, int maxColours)
{
    // Also covers an empty list, as when all pixels are transparent: the palette is then empty and
    // index 0 becomes the transparent one.
    if (int(colours.size()) <= maxColours) {
        std::vector<quint32> exact;
        for (const Colour &c : colours)
            exact.push_back(c.rgb);
        return exact;
    }
    std::vector<Box> boxes;
    Box all{0, int(colours.size())};
    measure(all, colours);
    boxes.push_back(all);
    while (int(boxes.size()) < maxColours) {
        // split the box that loses most by being one colour
        int pick = -1;
        double best = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].end - boxes[i].begin < 2 || boxes[i].range == 0)
                continue;
            if (boxes[i].spread > best) {
                best = boxes[i].spread;
                pick = i;
            }
        }
        // No box with a positive spread is left, so the palette may stay smaller than maxColours.
        if (pick < 0)
            break;
        Box box = boxes[pick];
        const int c = box.widest;
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [c](const Colour &a, const Colour &b) { return a.channel(c) < b.channel(c); });
        // Cuts at the weighted median. Counts 5, 3, 2 give half = 5, reached by the first colour,
        // so the cut falls after it. Counts 1, 1, 8 never reach half before the loop ends, and the
        // last colour gets a box of its own. Stopping at end - 1 keeps both parts non-empty.
        quint64 half = box.weight / 2, seen = 0;
        int cut = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            seen += colours[i].count;
            cut = i + 1;
            if (seen >= half)
                break;
        }
        Box a{box.begin, cut}, b{cut, box.end};
        measure(a, colours);
        measure(b, colours);
        boxes[pick] = a;
        boxes.push_back(b);
    }
    std::vector<quint32> palette;
    for (const Box &box : boxes) {
        double sum[3] = {0, 0, 0};
        for (int i = box.begin; i < box.end; ++i)
            for (int c = 0; c < 3; ++c)
                sum[c] += double(colours[i].channel(c)) * double(colours[i].count);
        // Weighted mean, rounded by adding 0.5: red 10 seen three times and 20 seen once give
        // 12.5, stored as 13.
        quint32 rgb = 0;
        for (int c = 0; c < 3; ++c)
            rgb = (rgb << 8) | quint32(std::clamp(int(sum[c] / double(box.weight) + 0.5), 0, 255));
        palette.push_back(rgb);
    }
    return palette;
}

// Compares squared RGB distances, at most 3 * 255² = 195075, which fits an int. On a tie the lower
// index wins.
int nearest(const std::vector<quint32> &palette, quint32 rgb)
{
    int best = 0;
    int bestDist = INT_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = int((palette[i] >> (16 - 8 * c)) & 0xff) - int((rgb >> (16 - 8 * c)) & 0xff);
            d += diff * diff;
        }
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

QString gifError(const char *what, int code)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(GifErrorString(code)));
}

} // namespace

QString writeGif(const QString &path, const QVector<QImage> &input, int delayCs)
{
    if (input.isEmpty())
        return QStringLiteral("no frames");
    // Unpremultiplied 32-bit pixels let the scan lines below be read as QRgb, with true colours at
    // partial opacity.
    QVector<QImage> frames;
    for (const QImage &f : input)
        frames.push_back(f.convertToFormat(QImage::Format_ARGB32));
    const int w = frames[0].width(), h = frames[0].height();
    for (const QImage &f : frames)
        if (f.width() != w || f.height() != h)
            return QStringLiteral("frames differ in size");

    // The opacity test here must match the one in the writing loop. A visible pixel whose colour
    // was not counted would miss the lookup and silently get index 0.
    QHash<quint32, quint64> counts;
    for (const QImage &f : frames)
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(f.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) >= 128)
                    ++counts[line[x] & 0xffffff];
        }
    std::vector<Colour> colours;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        colours.push_back({it.key(), it.value()});
    // QHash has no stable order; sorting gives the same palette for the same frames on each run.
    std::sort(colours.begin(), colours.end(), [](const Colour &a, const Colour &b) { return a.rgb < b.rgb; });
    const std::vector<quint32> palette = buildPalette(colours, 255);
    const int transparent = int(palette.size());
    // giflib accepts only powers of two. Three colours plus the transparent entry fit in 4, four
    // colours need 8, and 255 fill 256.
    int mapSize = 2;
    while (mapSize < transparent + 1)
        mapSize *= 2;

    QHash<quint32, int> lookup;
    for (const Colour &c : colours)
        lookup.insert(c.rgb, nearest(palette, c.rgb));

    std::vector<GifColorType> entries(mapSize, GifColorType{0, 0, 0});
    for (int i = 0; i < int(palette.size()); ++i)
        entries[i] = GifColorType{GifByteType(palette[i] >> 16), GifByteType(palette[i] >> 8), GifByteType(palette[i])};
    // giflib copies the entries, and the map stays ours to free on each path from here on.
    ColorMapObject *map = GifMakeMapObject(mapSize, entries.data());
    if (!map)
        return QStringLiteral("out of memory");

    int err = 0;
    const QByteArray file = QFile::encodeName(path);
    GifFileType *gif = EGifOpenFileName(file.constData(), false, &err);
    if (!gif) {
        GifFreeMapObject(map);
        return gifError("open", err);
    }
    // The reason is read before closing, since closing releases gif. An error from the close
    // itself is dropped in favour of the first one.
    auto fail = [&](const char *what) {
        const QString reason = gifError(what, gif->Error);
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        GifFreeMapObject(map);
        return reason;
    };
    // Graphics control and application extensions belong to GIF89a. The version goes out with the
    // screen descriptor, so it must be set before that.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, w, h, 8, transparent, map) == GIF_ERROR)
        return fail("screen");
    if (frames.size() > 1) {
        // loop forever
        static const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        // 1 is the sub-block id; the two bytes after it are the repeat count, where 0 means no
        // limit.
        static const GifByteType loop[] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
            || EGifPutExtensionBlock(gif, sizeof app, app) == GIF_ERROR
            || EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_ERROR
            || EGifPutExtensionTrailer(gif) == GIF_ERROR)
            return fail("loop");
    }
    std::vector<GifPixelType> row(w);
    for (const QImage &f : frames) {
        GraphicsControlBlock gcb;
        gcb.DisposalMode = DISPOSE_BACKGROUND; // every frame is whole: clear the last
        gcb.UserInputFlag = false;
        gcb.DelayTime = frames.size() > 1 ? delayCs : 0;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_ERROR)
            return fail("frame control");
        // Without a local colour map the frame uses the shared one from the screen descriptor.
        if (EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_ERROR)
            return fail("frame");
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(f.constScanLine(y));
            for (int x = 0; x < w; ++x)
                row[x] = GifPixelType(qAlpha(line[x]) >= 128 ? lookup.value(line[x] & 0xffffff) : transparent);
            if (EGifPutLine(gif, row.data(), w) == GIF_ERROR)
                return fail("pixels");
        }
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &err) == GIF_ERROR)
        return gifError("close", err);
    return QString();
}
