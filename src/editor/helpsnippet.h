#pragma once
// The code snippets of the left help menu are dragged with a format of
// their own beside their text: the editor gives such a snippet a line of its
// own, while any other dropped text (from another program, the chat panel,
// the console or the editor itself) goes where it is dropped.
#include <QMimeData>
#include <QString>

namespace helpsnippet {

inline QString mimeType() { return QStringLiteral("application/x-kivra-help-snippet"); }

// Marks `data`, which carries a snippet's text, as a help snippet.
inline void mark(QMimeData *data) { data->setData(mimeType(), data->text().toUtf8()); }

inline bool isSnippet(const QMimeData *data) { return data && data->hasFormat(mimeType()); }

} // namespace helpsnippet
