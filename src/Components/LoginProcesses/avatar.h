#pragma once
// The signed-in learner's badge: two initials on a colour that follows the
// first one, shown on the header avatar and on the user panel's picture.
#include <QMap>
#include <QString>

class QLabel;

namespace avatar {

struct Badge {
    QString text;   // the initials, as drawn on the labels
    QString colour; // a colour of the table, or the default colour
};

// The initial-to-colour table, in the case its colour texts are written.
const QMap<QString, QString> &colourTable();
// The colour of every key the table lacks.
QString defaultColour();

// The initial of a word: its first code point, upper-cased by the Unicode
// default full mapping (never the Turkish rule: i gives I, and ß gives SS).
// Empty for an empty word.
QString initialOf(const QString &word);

// Initials and colour of a full name, looked up in `table`. The words are
// the pieces between U+0020 blanks (no other white space cuts); the first
// two give the initials and the first initial picks the colour. Empty pieces
// (a leading or doubled blank) are passed over, so "Ali  Veli" gives "AV"; a
// one-word name gives one initial and an empty name none, on the default
// colour.
Badge badgeFor(const QString &fullName, const QMap<QString, QString> &table = colourTable());

// The two looks of a signed-in learner: after a sign-in in the dialog, and
// after a stored sign-in restored at start-up.
enum class Form { SignIn, Restore };

// Shows `badge` on the panel's picture (Arial 40) and the header avatar
// (Arial 20), centred, as plain text, with the style sheet of `form`.
// Either label may be null.
void showSignedIn(QLabel *panel, QLabel *header, const Badge &badge, Form form);
// Puts the signed-out picture back on both labels.
void showSignedOut(QLabel *panel, QLabel *header);

// The style sheets, "{}" already replaced by `colour`.
QString panelStyle(Form form, const QString &colour);
QString headerStyle(Form form, const QString &colour);
QString signedOutStyle();

} // namespace avatar
