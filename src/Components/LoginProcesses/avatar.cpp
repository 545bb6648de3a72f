/*
 * Turns a full name into initials and a colour, and dresses the panel and header labels with them
 * or with the signed-out picture. badgeFor makes the badge without touching a widget; showSignedIn
 * then applies it with the style sheets of the chosen form. The two show functions can follow each
 * other in either order, because a QLabel drops its text when given a pixmap and the reverse.
 */
#include "avatar.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

namespace avatar {

namespace {

const char *const signedOutImage = ":/icon/images/user1.png";

QString filled(const char *templ, const QString &colour)
{
    return QString::fromUtf8(templ).replace(QStringLiteral("{}"), colour);
}

void showInitials(QLabel *label, const QString &text, int pointSize, const QString &styleSheet)
{
    if (!label)
        return;
    // A name is the learner's own text: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // The badge style sheets name no font, so this size takes effect; a font-size added there
    // would override it.
    label->setFont(QFont(QStringLiteral("Arial"), pointSize));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setStyleSheet(styleSheet);
}

void showPicture(QLabel *label)
{
    if (!label)
        return;
    label->setPixmap(QPixmap(QString::fromLatin1(signedOutImage)));
    label->setStyleSheet(signedOutStyle());
}

} // namespace

const QMap<QString, QString> &colourTable()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QMap<QString, QString> table = [] {
        const char *const pairs[][2] = {
            {"A", "#f44336"}, {"B", "#E91E63"}, {"C", "#9C27B0"}, {"Ç", "#673AB7"}, {"D", "#3F51B5"},
            {"E", "#2196F3"}, {"F", "#03A9F4"}, {"G", "#00BCD4"}, {"H", "#009688"}, {"I", "#4CAF50"},
            {"İ", "#8BC34A"}, {"J", "#CDDC39"}, {"K", "#FFEB3B"}, {"L", "#FFC107"}, {"M", "#FF9800"},
            {"N", "#FF5722"}, {"O", "#795548"}, {"Ö", "#9E9E9E"}, {"P", "#37474F"}, {"R", "#f44380"},
            {"S", "#E91EFF"}, {"Ş", "#9C2760"}, {"T", "#219613"}, {"U", "#7955F1"}, {"Ü", "#FF57F2"},
            {"V", "#FFEB43"}, {"Y", "#CDDC16"}, {"Z", "#10a167"},
        };
        QMap<QString, QString> t;
        // Keys such as "Ç" take two bytes in UTF-8; read as Latin-1 they would become two
        // characters and match no initial.
        for (const auto &p : pairs)
            t.insert(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
        return t;
    }();
    return table;
}

QString defaultColour() { return QStringLiteral("#9400D3"); }

QString initialOf(const QString &word)
{
    if (word.isEmpty())
        return QString();
    // A character outside the basic plane fills two QChars; taking one would leave half a
    // character.
    const int length = word.at(0).isHighSurrogate() && word.size() > 1 && word.at(1).isLowSurrogate() ? 2 : 1;
    // QString::toUpper is locale-independent and applies the full mappings
    // of SpecialCasing (ß -> SS), which is the rule wanted here.
    return word.left(length).toUpper();
}

Badge badgeFor(const QString &fullName, const QMap<QString, QString> &table)
{
    const QStringList words = fullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Badge badge;
    const QString first = words.isEmpty() ? QString() : initialOf(words.at(0));
    const QString second = words.size() < 2 ? QString() : initialOf(words.at(1));
    badge.text = first + second;
    // "ayşe nur kaya" gives "AN" on #f44336, the third word being ignored. "ilker" is looked up as
    // "I" (#4CAF50), "İlker" as "İ" (#8BC34A). An initial of "SS", from ß, is no key of the
    // built-in table and gets the default colour.
    badge.colour = table.value(first, defaultColour());
    return badge;
}

QString panelStyle(Form form, const QString &colour)
{
    return form == Form::SignIn
               ? filled("color : #dddddd; background-color: {}; border: 3px; border-radius: 50px;", colour)
               : filled("color : #F9F9F9; background-color: {}; border: 3px; border-radius: 27px;", colour);
}

QString headerStyle(Form form, const QString &colour)
{
    // Unlike the panel's, the header's radius is the same in both forms; only the text colour
    // differs.
    return form == Form::SignIn
               ? filled("color : #dddddd; background-color: {}; border: 3px; border-radius: 27px", colour)
               : filled("color : #F9F9F9; background-color: {}; border: 3px; border-radius: 27px", colour);
}

QString signedOutStyle()
{
    return QStringLiteral("background-color:transparent; font-size: 14px; color:#a6a6a6;font-weight: bold;");
}

void showSignedIn(QLabel *panel, QLabel *header, const Badge &badge, Form form)
{
    showInitials(panel, badge.text, 40, panelStyle(form, badge.colour));
    showInitials(header, badge.text, 20, headerStyle(form, badge.colour));
}

void showSignedOut(QLabel *panel, QLabel *header)
{
    showPicture(panel);
    showPicture(header);
}

} // namespace avatar
