#pragma once
#include <QImage>
#include <QString>
#include <QVector>

// Writes frames of equal size as one GIF file (animated when there is more
// than one frame, looping forever). All frames share one palette of at most
// 255 colours found by median cut, plus one transparent entry: pixels below
// half opacity become transparent, the others keep their colour.
// `delayCs` is the time each frame is shown, in hundredths of a second.
// Returns an empty string on success, otherwise the reason.
QString writeGif(const QString &path, const QVector<QImage> &frames, int delayCs);
